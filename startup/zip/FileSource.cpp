/*
 * Supplies one file to libzip through a callback that receives commands. Opening loads the bytes,
 * reads copy them out in order, closing drops them, and the free command destroys the state.
 * Errors are kept in the state until libzip asks for them.
 */
#include "startup/zip/FileSource.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/io/WholeFile.h"

namespace {

// Lives on the heap from CreateFileSource until libzip sends the free command.
struct FileSource {
    std::string path;
    std::uint64_t size;
    std::string bytes;  // while open
    std::uint64_t offset = 0;
    zip_error_t error;
};

// Turns a system error into libzip's form, since a C library cannot handle the exception. Starting
// again at offset 0 lets the source be opened more than once.
zip_int64_t Open(FileSource& self) {
    try {
        self.bytes = engine::WholeFile::Read(self.path, engine::FileKind::Resource);
        self.offset = 0;
        return 0;
    } catch (const std::system_error& failure) {
        engine::Log::Error(std::string("[ZipUtility.ZipFile]: ") + failure.what());
        zip_error_set(&self.error, ZIP_ER_READ, failure.code().value());
        return -1;
    }
}

zip_int64_t Read(FileSource& self, void* data, zip_uint64_t length) {
    // Never more than what is left: with 10 bytes, offset 8 and length 4 this gives 2, and the
    // next read gives 0, which tells libzip that the data has ended.
    const std::uint64_t count = std::min<std::uint64_t>(length, self.bytes.size() - self.offset);
    std::memcpy(data, self.bytes.data() + self.offset, count);
    self.offset += count;
    return static_cast<zip_int64_t>(count);
}

zip_int64_t Dispatch(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto* self = static_cast<FileSource*>(state);
    switch (command) {
        case ZIP_SOURCE_OPEN:
            return Open(*self);
        case ZIP_SOURCE_READ:
            return Read(*self, data, length);
        case ZIP_SOURCE_CLOSE:
            // Swapping with an empty string releases the memory; clear() could keep the capacity.
            std::string().swap(self->bytes);
            return 0;
        case ZIP_SOURCE_STAT: {
            auto* stat = static_cast<zip_stat_t*>(data);
            zip_stat_init(stat);
            // The listed size is given because libzip can ask before the file is opened, when no
            // bytes are held.
            stat->size = self->size;
            stat->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&self->error, data, length);
        case ZIP_SOURCE_FREE:
            zip_error_fini(&self->error);
            // The state is gone after this, so it must not be touched again.
            delete self;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            // Seeking is not offered, so libzip has to read from front to back. The -1 ends the
            // variable argument list.
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            zip_error_set(&self->error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
    }
}

}  // namespace

zip_source_t* CreateFileSource(zip_t* archive, std::string path, std::uint64_t size) {
    auto* state = new FileSource{std::move(path), size, {}, 0, {}};
    zip_error_init(&state->error);
    zip_source_t* source = zip_source_function(archive, &Dispatch, state);
    // Without a source libzip will never send the free command, so the state is released here.
    if (!source) {
        zip_error_fini(&state->error);
        delete state;
    }
    return source;
}
