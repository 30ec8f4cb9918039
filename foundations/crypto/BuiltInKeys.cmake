# Built-in keys of the stored formats. Each is a build setting whose default is the value that the
# shipped data files and save values were made with; a product sets its own at configure time,
# e.g. -DRIDGEFELL_DATA_FILE_KEY=... (texts must not hold a quote or a backslash).

# Key of the encrypted data files (32 ASCII characters, AES-256).
set(RIDGEFELL_DATA_FILE_KEY "pilor.vantugemakpilor.vantugemak" CACHE STRING
    "Key of the encrypted data files (32 ASCII characters)")
# Salt of the key derivation of the AES text cipher (16 characters).
set(RIDGEFELL_AES_SALT_KEY "Hq7.Kestrovyn.Pz" CACHE STRING
    "Salt of the AES text cipher's key derivation")
# Initialisation vector of the AES text cipher (16 UTF-8 bytes).
set(RIDGEFELL_AES_RGBIV_KEY "r2%Hx9Lq^Bv3Np7&" CACHE STRING
    "Initialisation vector of the AES text cipher (16 bytes)")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuiltInKeys.h.in
               ${PROJECT_BINARY_DIR}/generated/foundations/crypto/BuiltInKeys.h @ONLY)
target_include_directories(foundations PRIVATE ${PROJECT_BINARY_DIR}/generated)
