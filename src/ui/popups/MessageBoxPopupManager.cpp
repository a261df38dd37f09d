/*
 * Builds a toast from its template under the first canvas found, lets GenericMessageBox fill it,
 * then hands it to one tween sequence that slides it in, holds it, slides it out and destroys it.
 * Nothing is kept here between calls, so each toast runs on its own sequence.
 */
#include "ui/popups/MessageBoxPopupManager.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "ui/popups/GenericMessageBox.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupManager.h"

namespace {

// The first interface canvas of the loaded scenes, in scene order.
engine::Canvas* FirstCanvas() {
    engine::Canvas* found = nullptr;
    engine::SceneManager::Instance().ForEachRoot([&](engine::GameObject& root) {
        // The walk cannot be stopped early, so the check keeps a later root from replacing the
        // first canvas.
        if (!found) found = root.GetComponentInChildren<engine::Canvas>();
    });
    return found;
}

}  // namespace

engine::GameObject* MessageBoxPopupManager::ShopPopup(std::string text, float duration, bool showImage,
                                                      float positioninScreenFromBorder,
                                                      std::shared_ptr<const engine::Texture2D> image) {
    engine::Canvas* canvas = FirstCanvas();
    if (!canvas) {
        engine::Log::Error("MessageBoxPopupManager: no interface canvas to show \"" + text + "\" on");
        return nullptr;
    }
    const std::string templateName =
        std::string(PopupManager::POPUP_FOLDER) + "/" + std::string(PopupConstants::POPUP_GENERIC_MESSAGE_BOX.value());
    engine::GameObject* toast = engine::Prefabs::Instantiate(templateName, canvas->gameObject());
    if (!toast) return nullptr;
    auto* box = toast->GetComponent<GenericMessageBox>();
    // A template without the component gets one here; Coinfigure looks up the label and picture
    // itself, so no references need setting.
    if (!box) box = &toast->AddComponent<GenericMessageBox>();
    box->Coinfigure(std::move(image), std::move(text), showImage);

    // Hung from the top centre, starting just above the edge.
    engine::RectTransform& t = toast->transform();
    // Anchors come first, because the anchored positions below are measured from them: y 0 is the
    // top edge and negative values lie below it.
    t.SetAnchors({0.5f, 1}, {0.5f, 1});
    // With a centred pivot, a toast 200 high waits at y 100, its lower edge touching the screen's
    // top edge.
    const float hidden = t.rect().height * 0.5f;
    t.SetAnchoredPosition({t.anchoredPosition().x, hidden});
    // A share of the screen's height, in the canvas's units (those of the anchored position).
    const float shown = -(canvas->size().y * positioninScreenFromBorder);

    // The steps run one after another: a duration of 2 gives 0.5 + 2 + 0.5, so the toast lives 3
    // seconds.
    engine::Sequence slides = engine::Tweens::NewSequence(toast);
    slides.Append(engine::Tweens::AnchorPosY(t, shown, kSlideSeconds).SetEase(engine::Ease::OutBack))
        .AppendInterval(duration)
        .Append(engine::Tweens::AnchorPosY(t, hidden, kSlideSeconds).SetEase(engine::Ease::InBack));
    // The weak handle covers a toast that was destroyed before its slides ended.
    slides.OnComplete([object = engine::Ref<engine::GameObject>(toast)] {
        if (engine::GameObject* o = object.Get()) engine::Destroy(o);
    });
    return toast;
}
