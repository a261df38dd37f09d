#pragma once
// The standard selection bar, registered as the template "Grid/SelectionBar":
// a white rounded image (the line drawer colours it) whose width is the
// bar's thickness and whose height its length, pivot at the middle of its
// bottom edge, where the bar starts, so turning it swings it about its start.
// Its child "Backing", the same shape in the table's white, draws under every
// bar and over the tiles (GridDrawLayers): the translucent colour so lies on
// one even ground and reads as one smooth shape. It takes no touches.
class SelectionBarTemplate {
public:
    SelectionBarTemplate() = delete;

    static constexpr const char* kName = "Grid/SelectionBar";
    // Thickness and starting length on the 1080 x 1920 reference.
    static constexpr float kThickness = 80;
    static constexpr const char* kBacking = "Backing";

    // Registers the template unless one of that name is there already.
    static void Register();
};
