/*
 * Defines the four shared events; constinit has them ready before any dynamic initialisation of
 * other static objects runs.
 */
#include "grid/InputEventManager.h"

constinit engine::Event<engine::GameObject&> InputEventManager::UserDidSelectFirstCell;
constinit engine::Event<engine::GameObject&> InputEventManager::UserDidMoveToANewCell;
constinit engine::Event<engine::GameObject&> InputEventManager::UserDidStopDragging;
constinit engine::Event<> InputEventManager::UserDidAbandonDragging;
