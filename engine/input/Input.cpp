/*
 * Queues raw touch, key and text events and turns them into at most one touch phase per frame. The
 * Inject functions only append to the queue; BeginFrame drains it and rewrites the state the
 * getters read, so their answers hold until the next BeginFrame. A touch event that needs a second
 * phase in the same frame stays queued, along with everything behind it.
 */
#include "engine/input/Input.h"

#include <deque>
#include <optional>
#include <set>


namespace engine {

const char* ToString(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Stationary: return "stationary";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Canceled: return "cancelled";
    }
    return "?";
}

namespace {
enum class RawKind { Down, Move, Up, Cancel, Key, Text };
struct RawEvent {
    RawKind kind;
    Vec2 position;
    Key key = Key::Escape;
    std::string text;
};

// The queue, down, lastPosition and fingerId carry over between frames; touch, keysDown and text
// are rebuilt by each BeginFrame.
struct InputState {
    std::deque<RawEvent> queue;
    std::optional<Touch> touch;  // this frame's touch
    bool down = false;           // the finger is on the screen after this frame
    Vec2 lastPosition;
    std::set<Key> keysDown;
    std::string text;
    int fingerId = 0;
};
InputState& State() {
    static InputState state;
    return state;
}
}  // namespace

int Input::touchCount() { return State().touch ? 1 : 0; }

Touch Input::GetTouch(int index) {
    const InputState& s = State();
    if (index != 0 || !s.touch) return Touch{};
    return *s.touch;
}

bool Input::GetKeyDown(Key key) { return State().keysDown.contains(key); }
const std::string& Input::inputString() { return State().text; }

// Moved and Stationary both become a Move; BeginFrame decides from the position which phase is
// shown.
void Input::InjectTouch(TouchPhase phase, Vec2 p) {
    RawKind kind = RawKind::Move;
    if (phase == TouchPhase::Began) kind = RawKind::Down;
    else if (phase == TouchPhase::Ended) kind = RawKind::Up;
    else if (phase == TouchPhase::Canceled) kind = RawKind::Cancel;
    State().queue.push_back({kind, p, Key::Escape, {}});
}

void Input::InjectBack() { InjectKey(Key::Escape); }
void Input::InjectKey(Key key) { State().queue.push_back({RawKind::Key, {}, key, {}}); }
void Input::InjectText(std::string utf8) { State().queue.push_back({RawKind::Text, {}, Key::Escape, std::move(utf8)}); }

void Input::BeginFrame() {
    InputState& s = State();
    s.keysDown.clear();
    s.text.clear();
    // Read before the queue is drained, because the events below may change s.down.
    const bool wasDown = s.down;
    s.touch.reset();
    std::optional<TouchPhase> phase;
    Vec2 position = s.lastPosition;
    // Keys and text are taken whenever they come; touch events stop at the first phase change.
    while (!s.queue.empty()) {
        // Down, Move and Up queued together take three frames: Began stops at the Move, Moved
        // stops at the Up, then Ended is shown.
        RawEvent& e = s.queue.front();
        if (e.kind == RawKind::Key) {
            s.keysDown.insert(e.key);
        } else if (e.kind == RawKind::Text) {
            s.text += e.text;
        } else if (!s.down) {
            if (e.kind != RawKind::Down) {  // a move or lift without a press: ignored
                s.queue.pop_front();
                continue;
            }
            // A press right after a lift waits for the next frame, so the Ended phase isn't
            // overwritten.
            if (phase) break;
            phase = TouchPhase::Began;
            position = e.position;
            s.down = true;
            // Raised at each press, so the phases of one touch share an id and the first touch
            // gets 1.
            ++s.fingerId;
        } else if (e.kind == RawKind::Move) {
            if (phase == TouchPhase::Began) break;  // a press shows alone on its frame
            // Once Moved, the frame stays Moved even if a later event returns to the starting
            // point.
            if (e.position != s.lastPosition || phase == TouchPhase::Moved) phase = TouchPhase::Moved;
            position = e.position;
        } else if (e.kind == RawKind::Down) {
            // A second press while down (a lost release): treat it as a move.
            if (phase == TouchPhase::Began) break;
            phase = TouchPhase::Moved;
            position = e.position;
        } else {  // Up or Cancel
            if (phase) break;  // the move shows first; the lift next frame
            phase = e.kind == RawKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            // A cancel's own position is ignored; the last known one is kept, which makes the
            // delta zero.
            position = e.kind == RawKind::Up ? e.position : s.lastPosition;
            s.down = false;
        }
        s.queue.pop_front();
    }
    if (!phase && wasDown) phase = TouchPhase::Stationary;
    if (!phase) return;
    Touch t;
    t.fingerId = s.fingerId;
    t.phase = *phase;
    t.position = position;
    // At a press, lastPosition still belongs to the previous touch, so subtracting it would report
    // a false jump.
    t.deltaPosition = *phase == TouchPhase::Began ? Vec2{} : position - s.lastPosition;
    s.lastPosition = position;
    s.touch = t;
}

// The touch counts even after its lift, so one more frame runs and clears it.
bool Input::HasPendingInput() { return !State().queue.empty() || State().down || State().touch; }

void Input::Reset() { State() = InputState{}; }

}  // namespace engine
