#pragma once
// Readable names of C++ types, for log texts.

#include <string>
#include <typeinfo>

namespace engine {

// The full name with namespaces, e.g. "Ridgefell::TimerManager".
std::string TypeName(const std::type_info& type);
// Without namespaces or enclosing classes, e.g. "TimerManager".
std::string SimpleTypeName(const std::type_info& type);

template <class T>
std::string SimpleTypeName() {
    return SimpleTypeName(typeid(T));
}

}  // namespace engine
