/*
 * Demangles a type's name and keeps what follows the last "::", so Engine::InputState gives
 * InputState.
 */
#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/strings.h"

namespace Engine {

std::string ShortTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free; it returns null on failure, and the
    // raw name is used.
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return Split(full ? full.get() : type.name(), "::").back();
}

}  // namespace Engine
