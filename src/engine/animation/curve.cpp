/*
 * Reads a curve's keys, linear where none names an ease.
 */
#include "engine/animation/curve.h"

namespace crumple {

Curve Codec<Curve>::read(const Value& value) {
    return {readKeys<float>(value, Ease::linear, Codec<float>::read, Codec<float>::read)};
}

}  // namespace crumple
