/*
 * Holds the one event that LocalisationManager raises and enabled labels subscribe to.
 */
#include "locale/LocalisationEvents.h"

engine::Event<> LocalisationEvents::OnLangCodeChangedEvent;

void LocalisationEvents::LangCodeChanged() { OnLangCodeChangedEvent.Raise(); }
