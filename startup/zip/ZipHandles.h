#pragma once
// Owning handles and error texts for libzip objects.

#include <memory>
#include <string>
#include <zip.h>

namespace zip_handles {

struct ArchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryClose {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

// An archive that is discarded unless it was closed (written) successfully.
using Archive = std::unique_ptr<zip_t, ArchiveDiscard>;
using EntryReader = std::unique_ptr<zip_file_t, EntryClose>;
using Source = std::unique_ptr<zip_source_t, SourceFree>;

// The text of a libzip error code as zip_open reports it.
std::string ErrorText(int code);
// The text of a libzip error record, which is released afterwards.
std::string ErrorText(zip_error_t& error);

}  // namespace zip_handles
