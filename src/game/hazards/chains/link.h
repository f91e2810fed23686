#pragma once

#include "engine/scene/component.h"

namespace crumple {

class Body;
class Chain;
class HingeJoint;

/// What a chain knows of one of its links, whose x axis points from A to B.
struct LinkInfo {
    Ref<Object> obj;
    Ref<Body> rb2D;
    Ref<HingeJoint> hingleJoint_1;  ///< To the link before it, or to A.
    Ref<HingeJoint> hingleJoint_2;  ///< To B; only the last link has one.
    float widthHalf = 0;            ///< Before scaling.
    int prefabId = -1;
    int prefabIdNext = -1;  ///< The template of a link added beyond this one, towards B.
    int prefabIdPrev = -1;  ///< And towards A.
};

/// Marks an object as a link, and tells its chain when it is destroyed.
class Link final : public Component {
public:
    Ref<Chain> chain;

private:
    void onDestroyed() override;
};

}  // namespace crumple
