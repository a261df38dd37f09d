/*
 * Fills the list once at start with a copy of the word template for each found word. An unknown
 * template is logged and adds nothing, while an entry that cannot be made is skipped without
 * stopping the rest.
 */
#include "rewards/HiddenWordsPopupGridLayoutManager.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Label.h"
#include "progress/GameData.h"

void HiddenWordsPopupGridLayoutManager::Start() {
    if (!engine::Prefabs::Has(wordTemplate)) {
        engine::Log::Error("hidden words popup: unknown word template \"" + wordTemplate + "\"");
        return;
    }
    for (const std::string& word : GameData::Shared().Rewards().HiddenWordsFound()) {
        engine::GameObject* entry = engine::Prefabs::Instantiate(wordTemplate, gameObject());
        if (!entry) continue;
        if (auto* label = entry->GetComponentInChildren<engine::Label>(true)) label->SetText(word);
    }
}
