#pragma once
// Connects the automation protocol to the real input path, the layout and
// the screenshot renderer, so scripted touches travel exactly like a finger.
namespace engine {
void InstallAutomationBridge();
}
