# Base address (scheme and host) of the cloud save service; a product sets its own at configure
# time, e.g. -DRIDGEFELL_SAVE_SERVICE_URL=https://saves.example.com (no quote or backslash).
set(RIDGEFELL_SAVE_SERVICE_URL "https://cloudsave.ridgefell.example" CACHE STRING
    "Base address of the cloud save service")
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/SaveServiceAddress.cpp PROPERTIES
    COMPILE_DEFINITIONS "RIDGEFELL_SAVE_SERVICE_URL=\"${RIDGEFELL_SAVE_SERVICE_URL}\"")
