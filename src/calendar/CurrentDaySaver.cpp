/*
 * Funnels quitting, pausing and losing focus into UpdateTime(); quitting comes through a
 * subscription, the other two as component callbacks.
 */
#include "calendar/CurrentDaySaver.h"

#include "engine/app/Application.h"
#include "wheel/TimeManagement.h"

void CurrentDaySaver::UpdateTime() { PelmorGames::TimeManagement::SaveCurrentDay(false); }

void CurrentDaySaver::OnEnable() {
    onQuit_ = engine::Subscription(engine::Application::Instance().quitting, [this] { UpdateTime(); });
}

void CurrentDaySaver::OnDisable() { onQuit_.Reset(); }

void CurrentDaySaver::OnApplicationPause(bool paused) {
    // Resuming saves nothing, so the day stored on leaving survives the return.
    if (paused) UpdateTime();
}

void CurrentDaySaver::OnApplicationFocus(bool focused) {
    if (!focused) UpdateTime();
}
