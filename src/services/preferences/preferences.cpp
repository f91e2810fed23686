#include "services/preferences/preferences.h"

namespace crumple {

int Preferences::getInt(std::string_view key, int fallback) const {
    const int* value = std::get_if<int>(find(key));
    return value ? *value : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const Preference* found = find(key);
    if (const int* whole = std::get_if<int>(found)) return static_cast<float>(*whole);
    const float* value = std::get_if<float>(found);
    return value ? *value : fallback;
}

const std::string& Preferences::getString(std::string_view key) const {
    static const std::string kEmpty;
    const std::string* value = std::get_if<std::string>(find(key));
    return value ? *value : kEmpty;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const std::string* value = std::get_if<std::string>(find(key));
    return value ? *value : std::string(fallback);
}

const Preference* Preferences::find(std::string_view key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second.value;
}

void Preferences::set(std::string_view key, Preference value) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        entries_.emplace(key, Entry{std::move(value)});
    } else if (found->second.value != value) {
        found->second = {std::move(value)};
    }
}

}  // namespace crumple
