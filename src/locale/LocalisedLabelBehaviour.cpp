/*
 * Fills a label from its key through the subclass's LookUp. Start, SetTextKey and the language
 * event all end in UpdateText, which also records the language used, so that OnEnable can tell
 * whether a change was missed while disabled.
 */
#include "locale/LocalisedLabelBehaviour.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "locale/LocalisationEvents.h"

void LocalisedLabelBehaviour::OnEnable() {
    languageChanged_ = engine::Subscription(LocalisationEvents::OnLangCodeChangedEvent, [this] { UpdateText(); });
    // Before the first text Start sets it; after, only a missed change does.
    if (appliedLanguage_ && *appliedLanguage_ != TableLanguage()) UpdateText();
}

// Changes raised from here on go unheard; the comparison in OnEnable makes up for them.
void LocalisedLabelBehaviour::OnDisable() { languageChanged_.Reset(); }

void LocalisedLabelBehaviour::Start() {
    FindLabel();
    if (!label_) engine::Log::Warning(TypeName() + " on \"" + gameObject().Name() + "\" has no label to fill");
    UpdateText();
}

void LocalisedLabelBehaviour::SetTextKey(std::string key) {
    FindLabel();
    TextKey = std::move(key);
    UpdateText();
}

// Repeated by each caller because SetTextKey may run before Start; once found, the label is kept.
void LocalisedLabelBehaviour::FindLabel() {
    if (!label_) label_ = GetComponent<engine::Label>();
}

void LocalisedLabelBehaviour::UpdateText() {
    if (TextKey.empty()) return;
    FindLabel();
    engine::Label* target = label_.Get();
    if (!target) return;
    target->SetText(LookUp(TextKey, target->richText()));
    // Recorded only once a text was really set; without a key or label it stays as it was.
    appliedLanguage_ = TableLanguage();
}

void LocalisedLabelBehaviour::Describe(nlohmann::json& out) const { out["textKey"] = TextKey; }
