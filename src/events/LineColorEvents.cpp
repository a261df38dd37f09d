/*
 * Defines the bar-colour event, ready before any dynamic initialisation runs.
 */
#include "events/LineColorEvents.h"

constinit engine::Event<const engine::Color&> LineColorEvents::LinewDrawerDidUseColor;
