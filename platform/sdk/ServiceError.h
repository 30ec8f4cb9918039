#pragma once
// What a simulated outside service throws when it was told to fail a call that, on the device,
// fails with an exception of the platform (the notification, review and permission services).

#include <stdexcept>
#include <string>

namespace sdk {

class ServiceError : public std::runtime_error {
public:
    explicit ServiceError(const std::string& service) : std::runtime_error(service + " failed the call") {}
};

}  // namespace sdk
