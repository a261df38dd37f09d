/*
 * Completes a play scene's managers by handing the back key and popup answers to two routers, then
 * adding the reminder and rating questions if wanted. The leave destination and the way of asking
 * come from play.mode, which is used unchecked and must be set.
 */
#include "scenes/PlaySceneShared.h"

#include "engine/core/GameObject.h"
#include "home/BackButton.h"
#include "home/PopupEventHandler.h"
#include "play/GameSceneBackButton.h"
#include "play/PlayContext.h"
#include "play/modes/PlayMode.h"
#include "prompts/NotificationShowPopupManager.h"
#include "prompts/ShowInAppReviewManager.h"

void AttachRoutersAndQuestions(engine::GameObject& managers, GameSceneBackButton& back, const PlayContext& play,
                               bool questions) {
    back.listenToBackKey = false;
    back.routeAnswers = false;
    managers.AddComponent<PopupEventHandler>().leaveDestination = play.mode->LeaveDestination();
    managers.AddComponent<BackButton>().action = BackButton::Action::AskToLeaveLevel;
    if (!questions) return;
    managers.AddComponent<NotificationShowPopupManager>().asksFirstTime = play.mode->AsksAboutRemindersFirst();
    managers.AddComponent<ShowInAppReviewManager>().arcadeRules = play.mode->AsksForRatingOnce();
}
