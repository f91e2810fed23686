#pragma once

namespace crumple {

/// What a hit on a body part comes to.
struct Hit {
    int points = 0;
    int alpha = 0;  ///< Strength of the bruise, from 0 to 255.
    bool raisesDust = false;
    bool splashes = false;
    bool breaksBone = false;
    bool showsAllBones = false;
};

/// `force` is the load on the part's joint, and `maxForce` the load that counts as a full hit.
Hit rateHit(float force, float maxForce);

}  // namespace crumple
