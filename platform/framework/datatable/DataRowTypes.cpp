/*
 * Makes data rows from a class name through a registry of factories. Register and Create must
 * agree on the name, which ClassName derives from the C++ type.
 */
#include "platform/framework/datatable/DataRowTypes.h"

#include "platform/engine/TypeName.h"
#include "platform/framework/NamedRegistry.h"

namespace framework {
namespace {

using Factories = NamedRegistry<DataRowTypes::Factory>;

}  // namespace

void DataRowTypes::Register(const std::string& className, Factory factory) {
    Factories::Register(className, std::move(factory));
}

bool DataRowTypes::IsRegistered(const std::string& className) { return Factories::Find(className) != nullptr; }

std::unique_ptr<DataRowBase> DataRowTypes::Create(const std::string& className) {
    const Factory* factory = Factories::Find(className);
    return factory ? (*factory)() : nullptr;
}

std::string DataRowTypes::ClassName(const std::type_info& type) {
    std::string name = engine::TypeName(type);
    // Each search resumes just after the new dot: "A::B::C" becomes "A.B::C" at index 1, then
    // "A.B.C" at index 3.
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
        name.replace(at, 2, ".");
    return name;
}

}  // namespace framework
