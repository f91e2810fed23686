#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/current.h"

namespace crumple {

using Preference = std::variant<int, float, std::string>;

/// What the game remembers between runs: integers, floats and texts by key. They live in memory, so reading one costs a
/// look-up and no allocation; a `PreferenceFile` makes them last.
class Preferences : public Current<Preferences> {
public:
    // A key that is absent or holds another type gives the fallback, except that an integer also reads as a float.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    const std::string& getString(std::string_view key) const;
    std::string getString(std::string_view key, std::string_view fallback) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }
    const Preference* find(std::string_view key) const;

    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    void set(std::string_view key, Preference value);

    /// Asks for every change up to the end of this frame to be saved then, all together or not at all.
    void flush() { flushWanted_ = true; }
    bool flushWanted() const { return flushWanted_; }

private:
    friend class PreferenceFile;

    struct Entry {
        Preference value;
        bool saved = false;
    };

    std::map<std::string, Entry, std::less<>> entries_;
    bool flushWanted_ = false;
};

inline Preferences& preferences() {
    return Preferences::current();
}

}  // namespace crumple
