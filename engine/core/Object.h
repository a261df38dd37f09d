#pragma once
// Base of everything that lives in a scene. Each object carries a life token:
// weak handles (Ref<T>) watch it and read null once the object is gone.
#include <memory>
#include <string>

namespace engine {

class Object {
public:
    Object() = default;
    explicit Object(std::string name) : name_(std::move(name)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    std::weak_ptr<const void> LifeToken() const { return life_; }

protected:
    // Lets a part share the life of its whole (a transform dies with its object).
    void ShareLifeWith(const Object& whole) { life_ = whole.life_; }

private:
    std::string name_;
    std::shared_ptr<const void> life_ = std::make_shared<char>(0);
};

}  // namespace engine
