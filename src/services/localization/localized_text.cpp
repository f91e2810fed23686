#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "services/localization/localization.h"

namespace crumple {

/// Keeps the `Text` beside it in the player's language. Without a key it does nothing.
class LocalizedText final : public Component {
public:
    static void describe(Schema<LocalizedText>& schema) { schema.field("key", &LocalizedText::key); }

private:
    void onCreated() override {
        if (!key) return;
        show();
        localization().changed.connect(*this, [this] { show(); });
    }
    void show() { object().get<Text>().text = tr(key->key); }

    std::optional<TextKey> key;
};

/// Lets a button choose a language.
class LanguageButton final : public Component {
public:
    static void describe(Schema<LanguageButton>& schema) {
        schema.action("choose", &LanguageButton::choose,
                      [](const Argument& name) { return unknownLanguage(std::get<std::string>(name)); });
    }

private:
    void choose(const std::string& name) { localization().setLanguage(name); }
};

CRUMPLE_COMPONENT(LocalizedText);
CRUMPLE_COMPONENT(LanguageButton);

}  // namespace crumple
