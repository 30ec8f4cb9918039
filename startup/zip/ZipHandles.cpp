/*
 * Turns libzip error codes and records into strings, copying each text before the record that owns
 * it is released.
 */
#include "startup/zip/ZipHandles.h"

namespace zip_handles {

std::string ErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    return ErrorText(error);
}

std::string ErrorText(zip_error_t& error) {
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace zip_handles
