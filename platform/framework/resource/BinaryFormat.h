#pragma once
// The framework's binary encoding of its stored lists: ints as 7-bit groups (low group first,
// the high bit marking that another follows), 32- and 64-bit fixed values little-endian, and
// strings as their UTF-8 byte count in that 7-bit form followed by the bytes.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace framework {

// Raised by BinaryReader on data that ends early or does not fit the encoding.
class BinaryFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BinaryWriter {
public:
    void Write7BitEncodedInt(std::int32_t value);
    void WriteInt32(std::int32_t value);
    void WriteInt64(std::int64_t value);
    void WriteString(std::string_view value);
    void WriteBytes(std::string_view bytes) { bytes_.append(bytes); }

    const std::string& Bytes() const { return bytes_; }
    std::string Take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

// Reads a copy of its bytes from the start, so that a reader stays valid on its own (scripts
// make readers of their byte arrays). A reader is a position in a stream and is not copied.
class BinaryReader {
public:
    explicit BinaryReader(std::string bytes) : bytes_(std::move(bytes)) {}
    explicit BinaryReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes.begin(), bytes.end()) {}
    BinaryReader(const BinaryReader&) = delete;
    BinaryReader& operator=(const BinaryReader&) = delete;

    std::int32_t Read7BitEncodedInt();
    // A 7-bit int that must not be negative (a count or an index).
    std::size_t ReadCount();
    // The entry count of a table: a count that the remaining bytes can hold (each entry takes
    // at least one byte), so damaged data never asks for a huge table.
    std::size_t ReadEntryCount();
    std::uint8_t ReadByte() { return NextByte(); }
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    // A little-endian IEEE 754 single.
    float ReadSingle();
    std::string ReadString();
    // Raises BinaryFormatError for a negative count.
    std::vector<std::uint8_t> ReadBytes(std::int32_t count);
    // Reads as many bytes as the mark has; true when they are the mark.
    bool ReadMark(std::string_view mark);

    bool AtEnd() const { return position_ == bytes_.size(); }
    std::size_t Position() const { return position_; }

private:
    std::uint8_t NextByte();
    // The next `count` bytes of the reader's own copy.
    std::string_view Next(std::size_t count);

    std::string bytes_;
    std::size_t position_ = 0;
};

}  // namespace framework
