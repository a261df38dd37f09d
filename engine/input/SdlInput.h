#pragma once
// Feeds SDL events into Input: one touch stream only. Mouse events made up
// from touches and finger events made up from the mouse are dropped, and only
// the first finger counts. Finger and mouse positions are turned into the
// renderer's pixels (the window may be scaled on high-density screens).
union SDL_Event;

namespace engine {

// True when the event was input (touch, key or text).
bool FeedSdlInput(const SDL_Event& event, float pixelsPerWindowPointX, float pixelsPerWindowPointY,
                  int pixelWidth, int pixelHeight);

}  // namespace engine
