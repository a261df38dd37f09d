/*
 * The part of Singleton that does not depend on T: turns a type into a readable object name and
 * creates that object in the persistent scene.
 */
#include "ui/widgets/Singleton.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

std::string SingletonObjectName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the raw type name serves instead.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

engine::GameObject& CreatePersistentObject(const std::string& name) {
    return engine::SceneManager::Instance().PersistentScene().CreateObject(name);
}
