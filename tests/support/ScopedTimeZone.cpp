/*
 * Changes the process-wide TZ variable, calling tzset each time so the C library picks it up;
 * nested scopes must end in reverse order.
 */
#include "tests/support/ScopedTimeZone.h"

#include <cstdlib>
#include <ctime>

namespace testing_support {

ScopedTimeZone::ScopedTimeZone(const std::string& zone) {
    // Copied before setenv, which may invalidate getenv's pointer; stays empty if TZ was unset, so
    // the destructor unsets it.
    if (const char* current = std::getenv("TZ")) previous_ = current;
    setenv("TZ", zone.c_str(), 1);
    tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
    if (previous_) setenv("TZ", previous_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

}  // namespace testing_support
