#pragma once
// The clean start most interface tests share: engine reset, no input or
// pointer state, a headless screen of the given size, a fresh camera and the
// engine's systems installed.
namespace testsupport {

void ResetHeadlessScreen(int width = 1080, int height = 1920);

}  // namespace testsupport
