#pragma once
// A tiny scene so the automation protocol works end to end before the game's
// own scenes exist. Goes away once "GameScene" is registered.
void RegisterDiagnosticScene();
