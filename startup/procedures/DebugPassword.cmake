# The password that a developer debug file must carry to be applied. A build setting: a product
# sets its own at configure time, e.g. -DRIDGEFELL_DEBUG_PASSWORD=... (64 characters, no quote
# or backslash). An empty password disables the debug file.
set(RIDGEFELL_DEBUG_PASSWORD "Wq8rTz3KpL5vXn2MhJ7cBd4FgS9aYe6UoRi1NtQw0ZxCvBm8PlKj3HgFd5SaQe7R" CACHE STRING
    "Password of the developer debug file (64 characters)")

configure_file(${CMAKE_CURRENT_LIST_DIR}/DebugPassword.h.in
               ${PROJECT_BINARY_DIR}/generated/startup/procedures/DebugPassword.h @ONLY)
# Public: the tests read the password the build was made with.
target_include_directories(startup PUBLIC ${PROJECT_BINARY_DIR}/generated)
