#pragma once
// The three selection events of a drag over the letter table. Each carries
// the cell's scene object (it has a CellManager). A fourth tells the ones
// that follow a drag to let it go without a verdict.
#include "engine/events/Event.h"

namespace engine {
class GameObject;
}

class InputEventManager {
public:
    InputEventManager() = delete;

    // A touch began on this cell.
    static engine::Event<engine::GameObject&> UserDidSelectFirstCell;
    // The drag reached this cell, on a straight line from the first one.
    static engine::Event<engine::GameObject&> UserDidMoveToANewCell;
    // The drag ended; the cell is where the selection ends.
    static engine::Event<engine::GameObject&> UserDidStopDragging;
    // The drag is dropped and never judged: its touch ended while a popup was
    // open. No UserDidStopDragging follows; bars and letters shown for it go.
    static engine::Event<> UserDidAbandonDragging;

    static void CallUserDidSelectFirstCell(engine::GameObject& cell) { UserDidSelectFirstCell.Raise(cell); }
    static void CallUserDidMoveToANewCell(engine::GameObject& cell) { UserDidMoveToANewCell.Raise(cell); }
    static void CallUserDidStopDragging(engine::GameObject& cell) { UserDidStopDragging.Raise(cell); }
    static void CallUserDidAbandonDragging() { UserDidAbandonDragging.Raise(); }
};
