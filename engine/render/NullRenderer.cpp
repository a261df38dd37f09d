/*
 * Counts a frame's batches and triangles without drawing, three indices to a triangle.
 */
#include "engine/render/Renderer.h"

namespace engine {

void NullRenderer::Render(const DrawList& list, Color) {
    stats_.batches = static_cast<int>(list.batches().size());
    stats_.triangles = static_cast<int>(list.indices().size() / 3);
}

}  // namespace engine
