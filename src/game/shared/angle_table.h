#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace crumple {

struct InfoStart_ {
    static void describe(Schema<InfoStart_>& schema);

    std::string key;
    float angle = 0;
};

/// A table of angles by name.
class InfoStart final : public Component {
public:
    static void describe(Schema<InfoStart>& schema);

    /// An unknown key gives the last angle that was found, or 0.
    float _getInfo(std::string_view key);

private:
    std::vector<InfoStart_> infoStarts;
    float temp = 0;
};

}  // namespace crumple
