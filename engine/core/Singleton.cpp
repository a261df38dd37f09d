/*
 * Holds the parts of Singleton that need no template parameter: readable type names, the
 * persistent root object and the duplicate warning.
 */
#include "engine/core/Singleton.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer must release it with
    // std::free.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // If demangling fails, the raw type name is used.
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

GameObject& CreatePersistentObject(const std::string& name) {
    GameObject& object = SceneManager::Instance().PersistentScene().CreateObject(name);
    object.transform().SetPosition({0, 0, 0});
    return object;
}

namespace detail {
void LogSecondInstanceRemoved(const std::string& service) {
    Log::Warning(service + ": a second instance was removed");
}
}  // namespace detail

}  // namespace engine
