#include "services/platform/platform.h"

namespace crumple {

std::string_view Platform::version() {
    return CRUMPLE_VERSION;
}

}  // namespace crumple
