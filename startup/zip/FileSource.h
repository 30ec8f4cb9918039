#pragma once
// A libzip source over one file to pack. The file is read whole, through the bounded reader,
// only when libzip opens the source while it writes the archive, and let go when libzip closes
// it, so packing holds one file's bytes at a time. A read failure is logged as
// "[ZipUtility.ZipFile]: ..." and fails the archive's writing.

#include <cstdint>
#include <string>
#include <zip.h>

// A new source (owned by the caller until an archive takes it), or null (the archive's error
// says why).
// `size` is the file's size when it was listed.
zip_source_t* CreateFileSource(zip_t* archive, std::string path, std::uint64_t size);
