/*
 * Lets libzip read an archive out of a C++ stream. The constructor measures the stream once; after
 * that the callback keeps its own offset, and the stream is moved only when bytes are read.
 * Failures are recorded in the object and handed over when libzip asks for them.
 */
#include "startup/zip/StreamSource.h"

#include <algorithm>

// Measures by seeking to the end and back: a stream at position 100 that ends at 350 gives a size
// of 250. Each early return leaves the size at 0 and the source marked as not seekable.
StreamSource::StreamSource(std::istream& stream) : stream_(stream), start_(stream.tellg()) {
    zip_error_init(&error_);
    if (start_ == std::istream::pos_type(-1)) return;
    stream_.seekg(0, std::ios::end);
    const auto end = stream_.tellg();
    stream_.seekg(start_);
    if (end == std::istream::pos_type(-1) || end < start_ || !stream_) return;
    size_ = static_cast<std::uint64_t>(end - start_);
    seekable_ = true;
}

StreamSource::~StreamSource() { zip_error_fini(&error_); }

zip_source_t* StreamSource::Create(zip_error_t* error) {
    // The object itself is the callback's state and is not copied.
    return zip_source_function_create(&StreamSource::Dispatch, this, error);
}

zip_int64_t StreamSource::Dispatch(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto& self = *static_cast<StreamSource*>(state);
    switch (command) {
        case ZIP_SOURCE_OPEN:
            self.offset_ = 0;
            return 0;
        case ZIP_SOURCE_READ:
            return self.Read(data, length);
        case ZIP_SOURCE_CLOSE:
        // Nothing is released, because the object belongs to whoever created it and not to libzip.
        case ZIP_SOURCE_FREE:
            return 0;
        case ZIP_SOURCE_STAT: {
            auto* stat = static_cast<zip_stat_t*>(data);
            zip_stat_init(stat);
            stat->size = self.size_;
            stat->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&self.error_, data, length);
        case ZIP_SOURCE_SEEK: {
            // libzip works out the new offset from the request and checks it against the size;
            // when it is out of range, the error is set and the old offset stays.
            const zip_int64_t offset =
                zip_source_seek_compute_offset(self.offset_, self.size_, data, length, &self.error_);
            if (offset < 0) return -1;
            self.offset_ = static_cast<std::uint64_t>(offset);
            return 0;
        }
        case ZIP_SOURCE_TELL:
            return static_cast<zip_int64_t>(self.offset_);
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_SEEKABLE;
        default:
            return self.Fail(ZIP_ER_OPNOTSUPP);
    }
}

zip_int64_t StreamSource::Read(void* data, zip_uint64_t length) {
    // The inner minimum keeps the subtraction from wrapping below zero. With size 250, offset 240
    // and length 64 this gives 10.
    const std::uint64_t wanted = std::min<std::uint64_t>(length, size_ - std::min(offset_, size_));
    if (wanted == 0) return 0;
    // An earlier read may have left an error flag, with which seeking would fail. The position is
    // set anew for each read, so other use of the stream in between does no harm.
    stream_.clear();
    stream_.seekg(start_ + static_cast<std::streamoff>(offset_));
    stream_.read(static_cast<char*>(data), static_cast<std::streamsize>(wanted));
    // The count was limited to the measured size, so a shorter read is an error and not the end of
    // the data. The offset then stays where it was.
    if (static_cast<std::uint64_t>(stream_.gcount()) != wanted) return Fail(ZIP_ER_READ);
    offset_ += wanted;
    return static_cast<zip_int64_t>(wanted);
}

// Returns the -1 that signals failure to libzip, which fetches the recorded code with the error
// command.
zip_int64_t StreamSource::Fail(int code) {
    zip_error_set(&error_, code, 0);
    return -1;
}
