#pragma once
// The order in which the letter table draws (GridGenerator makes the table a
// DrawLayerGroup): first every tile, then the bars, each over a backing of its
// own shape in the table's white, then the letters and whatever else the cells
// carry (the faces at the end of a level) at the default layer 0. So a
// translucent bar shows one colour all along, over the tiles and the gaps
// between them alike, and the letters stay on top of it.
namespace GridDrawLayers {

inline constexpr int kTiles = -3;
inline constexpr int kBarBackings = -2;
inline constexpr int kBars = -1;

}  // namespace GridDrawLayers
