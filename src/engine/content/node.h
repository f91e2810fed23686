#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace crumple {

/// Broken content. The message starts with the file and the line.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view file, int line, std::string_view problem);
};

/// One value of a YAML file as it was written. Read it through `Value`.
struct Node {
    enum class Kind { none, text, list, map };

    Kind kind = Kind::none;
    int line = 0;
    std::string_view file;
    std::string key;  ///< Set on the members of a map.
    std::string text;
    std::vector<Node> items;  ///< Of a list or a map, in written order.
};

/// Refuses a key given twice and a value left out (write `~` for none). The nodes keep a view of `file`.
Node parseYaml(std::string_view file, const std::string& source);

}  // namespace crumple
