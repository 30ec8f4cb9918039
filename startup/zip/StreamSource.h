#pragma once
// A read-only libzip source over a seekable std::istream, from the stream's current position to
// its end. The object must outlive every libzip source and archive made from it.

#include <cstdint>
#include <istream>
#include <zip.h>

class StreamSource {
public:
    explicit StreamSource(std::istream& stream);
    ~StreamSource();
    StreamSource(const StreamSource&) = delete;
    StreamSource& operator=(const StreamSource&) = delete;

    // False when the stream cannot tell and seek its position.
    bool Seekable() const { return seekable_; }
    std::uint64_t Size() const { return size_; }
    // A new source reading this stream, or null with `error` set.
    zip_source_t* Create(zip_error_t* error);

private:
    static zip_int64_t Dispatch(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command);
    zip_int64_t Read(void* data, zip_uint64_t length);
    zip_int64_t Fail(int code);

    std::istream& stream_;
    std::istream::pos_type start_;
    std::uint64_t size_ = 0;
    std::uint64_t offset_ = 0;
    bool seekable_ = false;
    zip_error_t error_;
};
