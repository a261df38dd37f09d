#pragma once
// Smooth shapes rasterised in white with anti-aliased edges (coverage from
// the signed distance to the outline, so edges stay soft at any size).
// The renderer tints them with the vertex colour.
struct SDL_Surface;

namespace engine {

SDL_Surface* RasterRoundedRect(int width, int height, float radius);
SDL_Surface* RasterEllipse(int width, int height);
SDL_Surface* RasterStar(int width, int height);
// A rounded rectangle of the given size (pixels) turned clockwise by `degrees`
// about its centre, placed at `centre` (pixels from the top-left) of a
// boxWidth x boxHeight picture; the rest of the picture is clear.
SDL_Surface* RasterTurnedRoundedRect(int boxWidth, int boxHeight, float width, float height, float radius, float degrees,
                                     float centreX, float centreY);

}  // namespace engine
