#pragma once
// The first touch and the keys the game reads, once per frame.
//
// Sources feed raw events (SDL mouse or finger, the automation protocol);
// each frame (FramePhase::Input) turns them into the touch's phase for that
// frame: Began on the frame it goes down, Moved when it moved (moves within
// a frame are merged), Stationary otherwise, Ended or Canceled on the frame
// it lifts. Each phase lasts at least one frame, so a press and release fed
// between two frames still show as Began then Ended.
// Positions are screen pixels from the top-left corner, y down.
#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
const char* ToString(TouchPhase phase);

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;  // since the previous frame
};

// Escape is also the Android back key.
enum class Key { Escape, Backspace, Return, Delete, Tab };

class Input {
public:
    static int touchCount();
    // The touch of this frame; index other than 0 (or no touch) gives a default touch.
    static Touch GetTouch(int index);
    static bool GetKeyDown(Key key);
    // Text typed this frame (UTF-8).
    static const std::string& inputString();

    // --- feeding ---
    static void InjectTouch(TouchPhase phase, Vec2 screenPoint);
    static void InjectBack();
    static void InjectKey(Key key);
    static void InjectText(std::string utf8);

    // Applies the queued events for a new frame (the Input system, first in the frame).
    static void BeginFrame();
    // Events waiting, or a touch down: the loop keeps drawing.
    static bool HasPendingInput();
    // Forgets the touch, keys and queue (tests).
    static void Reset();
};

}  // namespace engine
