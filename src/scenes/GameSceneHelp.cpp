/*
 * Equips whichever of the help button, effects layer, hidden-words button, managers and compliment
 * objects the layout supplied, and skips the absent ones. Components are added first, then wired
 * by pointers to child objects and to one another. The effects layer is handled before the
 * hidden-words button and the managers because it creates the face animation that their components
 * share.
 */
#include "scenes/GameSceneHelp.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "play/ComplimentLabel.h"
#include "play/HelpButton.h"
#include "play/HelpButtonPulseAnimation.h"
#include "play/HiddenWordButtonManager.h"
#include "play/HiddenWordFoundEmojiAniamationManager.h"
#include "play/HiddenWordsButtonLabelManager.h"
#include "play/OpeniningAnimation.h"
#include "play/PlayContext.h"
#include "play/PriceLabelManager.h"
#include "play/ShowHiddenWordInfoPopupManager.h"
#include "play/ShowUndiscoverLetterHintManager.h"
#include "scenes/GameScene.h"
#include "scenes/fx/PlayFxTemplates.h"
#include "scenes/popups/PopupLook.h"

namespace names = GameSceneNames;

void AttachHelpAndHiddenWords(GameSceneObjects& o, const std::shared_ptr<PlayContext>& play) {
    // The copy shares ownership with play, but the context can't be changed through it.
    const std::shared_ptr<const PlayContext> context = play;

    if (engine::GameObject* help = o.helpButton) {
        auto& button = help->AddComponent<HelpButton>();
        button.playContext = context;
        button.button = help->GetComponent<engine::Button>();
        help->AddComponent<HelpButtonPulseAnimation>();
        auto& price = help->AddComponent<PriceLabelManager>();
        price._priceLabel = help->FindChild(names::Price);
        price._numberOfHintAvilableLabel = help->FindChild(names::HintCount);
    }

    // The faces fly over everything, from the layer of effects.
    HiddenWordFoundEmojiAniamationManager* faces = nullptr;
    if (engine::GameObject* effects = o.effects) {
        auto& hint = effects->AddComponent<ShowUndiscoverLetterHintManager>();
        hint.playContext = context;
        hint.emojiHelpAniamtionPrefab = PlayFx::kHelpFace;
        // Without a help button the hint keeps its default start position.
        if (o.helpButton) hint._startAniamtionPosition = o.helpButton->FindChild(names::LightBulbIcon);
        // Declared outside this block so the later ones can point to it; with no effects layer
        // they are handed null.
        faces = &effects->AddComponent<HiddenWordFoundEmojiAniamationManager>();
        faces->playContext = context;
        faces->_animationPrefab = PlayFx::kHiddenWordFace;
        if (o.hiddenWordsButton) faces->finalAniamtionPosition = o.hiddenWordsButton->FindChild(names::HiddenWordIcon);
    }

    if (engine::GameObject* hidden = o.hiddenWordsButton) {
        auto& meter = hidden->AddComponent<HiddenWordButtonManager>();
        meter.button = hidden->GetComponent<engine::Button>();
        // The meter sits inside the icon, so it is reached by a two-step path from the button.
        if (engine::GameObject* fill = hidden->FindChild(std::string(names::HiddenWordIcon) + "/" + names::Meter))
            meter._filledImage = fill->GetComponent<engine::Image>();
        meter.faceAnimation = faces;
        auto& label = hidden->AddComponent<HiddenWordsButtonLabelManager>();
        if (engine::GameObject* text = hidden->FindChild(names::Label)) label._label = text->GetComponent<engine::Label>();
        label.faceAnimation = faces;
    }

    if (engine::GameObject* managers = o.managers) {
        auto& info = managers->AddComponent<ShowHiddenWordInfoPopupManager>();
        info.imageToShowInPopup = popuplook::InfoIcon();
        info.faceAnimation = faces;
        // AttachLevel adds this animation, so it must run first or the help bar is left out. The
        // bar is appended after the top bar, title, grid panel and word list: fifth when all four
        // exist.
        if (auto* opening = managers->GetComponent<OpeniningAnimation>())
            if (o.helpBar) opening->objectsToPopIn.emplace_back(o.helpBar);
    }

    if (o.compliment) o.compliment->AddComponent<ComplimentLabel>();
}
