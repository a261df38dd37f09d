#pragma once
// The game's screens, registered by name with the scene manager.

// Registers every game scene template ("HomeScene", "GameScene", "CalendarScene", ...) and the popup
// templates. Safe to call again: the templates are replaced by the same ones.
void RegisterGameScenes();

// One per scene file.
void RegisterHomeScene();
void RegisterGameScene();
void RegisterArcadeScene();
void RegisterTutorialScene();
void RegisterGameCategoryScene();
void RegisterCategoryScene();
void RegisterCalendarScene();
void RegisterDailyPuzzleScene();
