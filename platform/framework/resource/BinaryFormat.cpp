/*
 * Appends values to a growing byte string and reads them back from a private copy, each reader
 * method undoing the writer method of the same encoding, so values must be read in the order they
 * were written. Reads go through NextByte or Next, which compare with the remaining length before
 * they move position_. That keeps position_ at or below the size, so the subtraction bytes_.size()
 * - position_ can not wrap. Data that does not fit raises BinaryFormatError.
 */
#include "platform/framework/resource/BinaryFormat.h"

#include <bit>

namespace framework {

void BinaryWriter::Write7BitEncodedInt(std::int32_t value) {
    // Unsigned, so that the shift brings in zeros and the loop ends for negative values too; those
    // take five bytes. 300 is written as 0xAC 0x02: the low seven bits with the high bit set, then
    // the remaining 2.
    auto rest = static_cast<std::uint32_t>(value);
    while (rest >= 0x80u) {
        bytes_.push_back(static_cast<char>(rest | 0x80u));
        rest >>= 7;
    }
    bytes_.push_back(static_cast<char>(rest));
}

void BinaryWriter::WriteInt32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<char>((bits >> shift) & 0xffu));
}

void BinaryWriter::WriteInt64(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8) bytes_.push_back(static_cast<char>((bits >> shift) & 0xffu));
}

void BinaryWriter::WriteString(std::string_view value) {
    Write7BitEncodedInt(static_cast<std::int32_t>(value.size()));
    bytes_.append(value);
}

std::uint8_t BinaryReader::NextByte() {
    if (position_ >= bytes_.size()) throw BinaryFormatError("the data ends early");
    return static_cast<std::uint8_t>(bytes_[position_++]);
}

std::int32_t BinaryReader::Read7BitEncodedInt() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const std::uint8_t part = NextByte();
        // Four groups fill 28 bits, so the fifth may carry only the top four. A larger part would
        // lose bits or announce a sixth byte.
        if (shift == 28 && part > 0x0fu) throw BinaryFormatError("a 7-bit encoded int is too long");
        value |= static_cast<std::uint32_t>(part & 0x7fu) << shift;
        if ((part & 0x80u) == 0) return static_cast<std::int32_t>(value);
    }
    throw BinaryFormatError("a 7-bit encoded int is too long");
}

std::size_t BinaryReader::ReadCount() {
    const std::int32_t count = Read7BitEncodedInt();
    if (count < 0) throw BinaryFormatError("a count is negative");
    return static_cast<std::size_t>(count);
}

std::size_t BinaryReader::ReadEntryCount() {
    const std::size_t count = ReadCount();
    if (count > bytes_.size() - position_) throw BinaryFormatError("a table is longer than the data");
    return count;
}

std::int32_t BinaryReader::ReadInt32() {
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) bits |= static_cast<std::uint32_t>(NextByte()) << shift;
    return static_cast<std::int32_t>(bits);
}

std::int64_t BinaryReader::ReadInt64() {
    std::uint64_t bits = 0;
    for (int shift = 0; shift < 64; shift += 8) bits |= static_cast<std::uint64_t>(NextByte()) << shift;
    return static_cast<std::int64_t>(bits);
}

float BinaryReader::ReadSingle() { return std::bit_cast<float>(ReadInt32()); }

std::string BinaryReader::ReadString() { return std::string(Next(ReadCount())); }

std::vector<std::uint8_t> BinaryReader::ReadBytes(std::int32_t count) {
    if (count < 0) throw BinaryFormatError("a count is negative");
    const std::string_view bytes = Next(static_cast<std::size_t>(count));
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// The position moves past the bytes even when they differ, and data shorter than the mark raises
// the error instead of answering false.
bool BinaryReader::ReadMark(std::string_view mark) { return Next(mark.size()) == mark; }

std::string_view BinaryReader::Next(std::size_t count) {
    // Compared with what remains, because position_ + count could overflow for a huge count. The
    // view returned points into bytes_, so it must not outlive the reader.
    if (count > bytes_.size() - position_) throw BinaryFormatError("the data ends early");
    const auto bytes = std::string_view(bytes_).substr(position_, count);
    position_ += count;
    return bytes;
}

}  // namespace framework
