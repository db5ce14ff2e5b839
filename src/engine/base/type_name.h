#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// A class's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

}  // namespace Engine
