#pragma once
// Sizes the letters of the grid for its column count. Sits on the grid
// container next to its GridLayoutGroup. It sizes the cells present when it
// starts and is asked again by GridGenerator after every build, so the order
// in which the two start does not matter.
#include "engine/core/Component.h"

class LevelUIConfiguration;

class GridUIConfiguration : public engine::Component {
public:
    // Reads the column count of the grid layout on this object and gives the
    // label of every cell of the scene the configured size for it.
    void ConfigureGridFont();

protected:
    void Start() override;

private:
    LevelUIConfiguration* _leveConfiguration = nullptr;  // the shared record, loaded on first use
};
