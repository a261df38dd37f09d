#pragma once
// A text element that fills itself from a key: the label on its own object
// shows the key's text, rich-text labels the variant without double quotes.
// The text is set when the scene starts, on SetTextKey and after every
// change of the game's language while enabled. Enabling it again sets the
// text only when the language changed since it was last set (a label that
// was off during a change catches up), so a text that code filled in from
// the key ("{coin}" replaced) survives the label being hidden and shown.
// No key: the label is left as authored. A key missing from the table: the
// label shows nothing.
//
// The two table managers each have a subclass that supplies the look-up.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "locale/LangCode.h"

namespace engine {
class Label;
}

class LocalisedLabelBehaviour : public engine::Component {
public:
    std::string TextKey;  // authored with the element

    // Finds the label, stores the key and shows its text.
    void SetTextKey(std::string key);
    void UpdateText();

    engine::Label* label() const { return label_.Get(); }
    void Describe(nlohmann::json& out) const override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    virtual std::string LookUp(std::string_view key, bool richText) const = 0;
    // The language LookUp answers in now.
    virtual LangCode TableLanguage() const = 0;

private:
    void FindLabel();

    engine::Ref<engine::Label> label_;
    engine::Subscription languageChanged_;
    std::optional<LangCode> appliedLanguage_;  // of the text last set; none before the first
};
