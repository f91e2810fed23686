#pragma once

#include <string>
#include <vector>

#include "engine/base/current.h"
#include "engine/base/signal.h"
#include "engine/content/value.h"

namespace crumple {

/// The languages of languages.yaml, in the order in which a text lists its translations. The first is English.
const std::vector<std::string>& languages();
/// What is wrong with a language's name, if it is none of them.
std::string unknownLanguage(std::string_view name);

/// The player's language: the setting `language`, or else the stored choice. An unknown one is English.
class Localization : public Current<Localization> {
public:
    std::string_view language() const { return languages()[index()]; }
    void setLanguage(const std::string& name);
    bool has(std::string_view key) const;
    /// A missing translation gives the English text; an unknown key is an error, and gives itself.
    std::string translate(std::string_view key) const;

    Signal<> changed;

private:
    std::size_t index() const;
};

inline Localization& localization() {
    return Localization::current();
}
inline std::string tr(std::string_view key) {
    return localization().translate(key);
}

/// 1234567 as "1,234,567".
std::string formatThousands(int number);

/// The key of a text that is known to exist.
struct TextKey {
    std::string key;
};

template <>
struct Codec<TextKey> {
    static TextKey read(const Value& value);
};

}  // namespace crumple
