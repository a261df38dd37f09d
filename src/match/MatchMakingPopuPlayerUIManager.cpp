/*
 * Fills a player's box with a name and a colour; a label or image that is not set is skipped.
 */
#include "match/MatchMakingPopuPlayerUIManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void MatchMakingPopuPlayerUIManager::Init(const std::string& playerName, engine::Color playerColor) {
    if (engine::Label* label = playerLabel.Get()) {
        label->SetRichText(false);
        label->SetText(playerName);
    }
    if (engine::Image* image = playerColorImage.Get()) image->SetColor(playerColor);
}
