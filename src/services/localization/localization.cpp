/*
 * Loads the languages and texts from content, checks them, and translates keys. A language's place
 * in the list is also the place of its translation in each text. That place is worked out anew on
 * each call from the setting or the stored choice, so a change of language needs only to be stored
 * and signalled.
 */
#include "services/localization/localization.h"

#include <fmt/ranges.h>

#include "engine/base/log.h"
#include "engine/content/check.h"
#include "engine/content/codec.h"
#include "engine/content/content.h"
#include "engine/text/fonts.h"
#include "engine/text/utf8.h"
#include "services/preferences/preferences.h"
#include "services/settings/settings.h"

namespace crumple {
namespace {

constexpr std::string_view kLanguageKey = "Language";
constexpr const char* kLanguagesFile = "languages.yaml";

struct Languages {
    explicit Languages(const std::string& file) {
        const Value list(content().node(file));
        // `index()` takes a remainder by the length of this list, so an empty one must not get
        // through.
        if (!list.isList() || list.items().empty()) list.fail("expected a list of the languages, English first");
        for (const Value& language : list.items()) {
            // A lookup by name stops at the first match, so a second entry could never be chosen.
            if (std::ranges::count(names, language.text()) > 0) language.fail("is in the list twice");
            names.push_back(language.text());
        }
    }
    std::vector<std::string> names;
};

struct Texts {
    static const Texts& shared() { return content().asset<Texts>("text"); }

    explicit Texts(const std::string& folder) {
        for (const std::string& file : content().list(folder, ".yaml")) {
            for (const Value& text : Value(content().node(folder + '/' + file + ".yaml")).members()) {
                // `emplace` keeps the first text of a key and drops a later one, so a repeat is
                // refused rather than lost.
                if (!byKey.emplace(text.key(), text).second)
                    text.fail(fmt::format("'{}' is in another file too", text.key()));
                // `translate()` falls back on item 0 without checking that it is there.
                if (text.items().empty()) text.fail("a text needs its English at least");
            }
        }
    }

    // `std::less<>` allows lookup by `string_view` without building a string.
    std::map<std::string, Value, std::less<>> byKey;
};

void checkText(const Value& text) {
    for (const Value& translation : readExactly(text, languages().size())) {
        for (const char32_t character : decodeUtf8(translation.text())) {
            if (character != '\n' && !Fonts::shared().has(character))
                text.fail("no font has " + encodeUtf8({&character, 1}));
        }
    }
}

const ContentCheck kCheck([](Findings& findings) {
    findings.attempt([] { languages(); });
    for (const auto& entry : Texts::shared().byKey) findings.attempt([&] { checkText(entry.second); });
});

}  // namespace

const std::vector<std::string>& languages() {
    return content().asset<Languages>(kLanguagesFile).names;
}

std::string unknownLanguage(std::string_view name) {
    return std::ranges::count(languages(), name) > 0
               ? ""
               : fmt::format("'{}' is not one of {}", name, fmt::join(languages(), ", "));
}

void Localization::setLanguage(const std::string& name) {
    // Stored before the signal, because listeners translate again at once and `index()` reads the
    // stored name. While the setting `language` is filled in, it still wins over this choice.
    preferences().setString(kLanguageKey, name);
    preferences().flush();
    changed();
}

bool Localization::has(std::string_view key) const {
    return Texts::shared().byKey.contains(key);
}

std::string Localization::translate(std::string_view key) const {
    const auto found = Texts::shared().byKey.find(key);
    if (found == Texts::shared().byKey.end()) {
        logError("there is no text '{}'", key);
        return std::string(key);
    }
    const std::vector<Node>& translations = found->second.node().items;
    // A text with two translations gives its item 0 when the index is 3.
    return translations[index() < translations.size() ? index() : 0].text;
}

std::size_t Localization::index() const {
    const std::string name = settings().language.empty() ? preferences().getString(kLanguageKey) : settings().language;
    // An unknown name is found at the end of the list, which the remainder turns into 0: with five
    // languages, 5 % 5. The same goes for a player who has not chosen yet, as long as no language
    // has an empty name.
    return (std::ranges::find(languages(), name) - languages().begin()) % languages().size();
}

std::string formatThousands(int number) {
    std::string digits = std::to_string(number);
    // Works from the right, so places further left stay valid after an insertion. The bound is 1
    // for a negative number, which keeps a comma from following the minus: "-123456" gets one at
    // 4, and the next place, 1, ends the loop.
    for (int at = static_cast<int>(digits.size()) - 3; at > (number < 0); at -= 3) digits.insert(at, ",");
    return digits;
}

// Fails at the value that names the key, so a wrong key shows up when content is read and not when
// the text is displayed.
TextKey Codec<TextKey>::read(const Value& value) {
    if (!Texts::shared().byKey.contains(value.text())) value.fail(fmt::format("unknown text key '{}'", value.text()));
    return {value.text()};
}

}  // namespace crumple
