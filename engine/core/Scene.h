#pragma once
// A scene: the root objects of one screen. Built by a registered builder
// function; destroyed (with everything under it) when another scene loads.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }

    // Creates a root object, appended after the existing roots.
    GameObject& CreateObject(std::string name, bool active = true);
    const std::vector<std::unique_ptr<GameObject>>& RootObjects() const { return roots_; }
    // Root by name or a path "Canvas/Grid" from a root; inactive included.
    GameObject* FindByPath(std::string_view path) const;

private:
    friend class GameObject;
    friend class SceneManager;

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
