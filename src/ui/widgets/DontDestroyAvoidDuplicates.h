#pragma once
// Makes a scene object persistent without duplicating it when its scene is
// loaded again: the object is known by its name and world position, and a
// copy that finds one with the same identity already there destroys itself.
#include <string>

#include "engine/core/Component.h"

class DontDestroyAvoidDuplicates : public engine::Component {
public:
    // Name followed by the world position, e.g. "Music(0.00, 1.50, 0.00)"; set when created.
    const std::string& ObjectID() const { return objectId_; }

protected:
    void Awake() override;
    void Start() override;

private:
    bool HasTwin() const;
    std::string objectId_;
};
