#pragma once
// The data-row types that tables may be made of, each under its class name as scripts write it
// ("Ridgefell.DRScene" for Ridgefell::DRScene). Each layer registers its own row types at
// start-up. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/framework/datatable/DataRowBase.h"

namespace framework {

class DataRowTypes {
public:
    using Factory = std::function<std::unique_ptr<DataRowBase>()>;

    DataRowTypes() = delete;

    template <class T>
    static void Register() {
        Register(ClassName(typeid(T)), [] { return std::make_unique<T>(); });
    }
    // A second registration of a name replaces the first.
    static void Register(const std::string& className, Factory factory);
    static bool IsRegistered(const std::string& className);
    // A new row of that type; null when the name is not registered.
    static std::unique_ptr<DataRowBase> Create(const std::string& className);

    // The class name of a C++ type: its full name with '.' between the namespaces.
    static std::string ClassName(const std::type_info& type);
};

}  // namespace framework
