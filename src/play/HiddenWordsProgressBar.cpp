/*
 * Sets an Image's fill from hiddenwords::Progress at Start and on each Refresh; while there is no
 * Image, Refresh does nothing.
 */
#include "play/HiddenWordsProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "progress/HiddenWordsProgress.h"
#include "progress/GameData.h"

void HiddenWordsProgressBar::Start() {
    if (!_filledImage) _filledImage = GetComponent<engine::Image>();
    Refresh();
}

void HiddenWordsProgressBar::Refresh() {
    if (engine::Image* fill = _filledImage.Get()) fill->SetFillAmount(hiddenwords::Progress(GameData::Shared()));
}
