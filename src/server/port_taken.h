#pragma once

#include <stdexcept>

namespace crumple {

/// The server could not listen where it was told to, most likely because another program already does.
class PortTaken : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace crumple
