#pragma once
// The save service's base address (scheme and host), a build setting shared by its four paths.

#include <string>

namespace Ridgefell::SaveServiceAddress {

std::string Base();

}  // namespace Ridgefell::SaveServiceAddress
