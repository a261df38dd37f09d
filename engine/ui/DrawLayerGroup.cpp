/*
 * Registers each group in a shared list from constructor to destructor, which On then searches by
 * address.
 */
#include "engine/ui/DrawLayerGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
std::vector<DrawLayerGroup*>& LiveGroups() {
    static std::vector<DrawLayerGroup*> live;
    return live;
}
}  // namespace

DrawLayerGroup::DrawLayerGroup() { LiveGroups().push_back(this); }
DrawLayerGroup::~DrawLayerGroup() { std::erase(LiveGroups(), this); }

const DrawLayerGroup* DrawLayerGroup::On(const GameObject& object) {
    const std::vector<DrawLayerGroup*>& live = LiveGroups();
    if (live.empty()) return nullptr;
    // The cast brings both sides to Component pointers, so the addresses can be compared. A
    // disabled group is still returned; one awaiting destruction is not.
    for (const auto& component : object.Components())
        for (const DrawLayerGroup* group : live)
            if (static_cast<const Component*>(group) == component.get() && !group->IsDestroyPending()) return group;
    return nullptr;
}

}  // namespace engine
