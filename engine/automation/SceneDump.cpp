/*
 * Walks the active scene and the persistent scene from their roots and builds one JSON tree.
 * DumpScenes collects the roots, and DumpObject recurses through the children, making one node per
 * object. Screen rectangles come from a hook in the shared AutomationHooks, and a node has no
 * "rect" when the hook is unset or returns nothing.
 */
#include "engine/automation/SceneDump.h"

#include <nlohmann/json.hpp>

#include "engine/automation/AutomationHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {

AutomationHooks& AutomationHooks::Shared() {
    static AutomationHooks hooks;
    return hooks;
}

nlohmann::json DumpObject(const GameObject& object) {
    nlohmann::json node;
    node["name"] = object.Name();
    node["active"] = object.activeInHierarchy();
    // Written when the two flags differ: an object switched on under an inactive parent shows
    // active false and activeSelf true.
    if (object.activeSelf() != object.activeInHierarchy()) node["activeSelf"] = object.activeSelf();
    nlohmann::json types = nlohmann::json::array();
    const auto& components = object.Components();
    for (std::size_t i = 1; i < components.size(); ++i) {  // [0], the transform, is always there
        types.push_back(components[i]->TypeName());
        // The first push turns the missing key into an array, so an object with nothing disabled
        // has no "disabled" key.
        if (!components[i]->enabled()) node["disabled"].push_back(components[i]->TypeName());
    }
    node["components"] = std::move(types);
    if (auto& screenRect = AutomationHooks::Shared().screenRect) {
        if (auto r = screenRect(object)) node["rect"] = {r->x, r->y, r->width, r->height};
    }
    // Includes the transform, and runs after the keys above are set, so a Describe that assigns
    // one of those names replaces it.
    for (const auto& c : components) c->Describe(node);
    if (object.ChildCount() > 0) {
        nlohmann::json children = nlohmann::json::array();
        for (const auto& child : object.Children()) children.push_back(DumpObject(*child));
        node["children"] = std::move(children);
    }
    return node;
}

nlohmann::json DumpScenes() {
    SceneManager& scenes = SceneManager::Instance();
    nlohmann::json out;
    out["scene"] = scenes.ActiveSceneName();
    nlohmann::json roots = nlohmann::json::array();
    // With no active scene, "roots" is still written, as an empty array.
    if (Scene* active = scenes.ActiveScene())
        for (const auto& root : active->RootObjects()) roots.push_back(DumpObject(*root));
    out["roots"] = std::move(roots);
    nlohmann::json persistent = nlohmann::json::array();
    for (const auto& root : scenes.PersistentScene().RootObjects()) persistent.push_back(DumpObject(*root));
    out["persistent"] = std::move(persistent);
    return out;
}

}  // namespace engine
