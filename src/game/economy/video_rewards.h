#pragma once

namespace crumple {

/// Pays, in a fixed order, every requested reward whose payer is in the scene.
void payVideoRewards();

}  // namespace crumple
