/*
 * Checks the readers that turn table text and binary data into engine values. The text parsers
 * split on commas and give a zero value for damaged input, with an error in the log. The binary
 * readers share one position in the stream, so values come back just in the order they were
 * written, and reading past the end throws.
 */
#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "platform/engine/Culture.h"
#include "platform/engine/Log.h"
#include "startup/loaders/BinaryReaderExtension.h"
#include "startup/loaders/DataTableExtension.h"

namespace {

using Ridgefell::BinaryReaderExtension;
using Ridgefell::DataTableExtension;

TEST(DataTableExtensionTest, ParsesCommaSeparatedValues) {
    EXPECT_EQ(DataTableExtension::ParseColor32("255,128,0,64"), engine::Color32(255, 128, 0, 64));
    // Blanks around a part are ignored.
    EXPECT_EQ(DataTableExtension::ParseColor(" 1, 0.5 ,0.25,1"), engine::Color(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(DataTableExtension::ParseQuaternion("0,0,0,1"), engine::Quaternion(0, 0, 0, 1));
    EXPECT_EQ(DataTableExtension::ParseRect("-1.5,2,30,40"), engine::Rect(-1.5f, 2, 30, 40));
    EXPECT_EQ(DataTableExtension::ParseVector2("1,-2"), engine::Vector2(1, -2));
    EXPECT_EQ(DataTableExtension::ParseVector3("1,2,3"), engine::Vector3(1, 2, 3));
    // Exponents are accepted: 4e1 is 40.
    EXPECT_EQ(DataTableExtension::ParseVector4("1,2,3,4e1"), engine::Vector4(1, 2, 3, 40));
}

TEST(DataTableExtensionTest, NumbersFollowTheCurrentCulture) {
    // German writes the decimal mark as a comma, so "1,5" could be taken for one and a half; it
    // must still split into 1 and 5.
    const engine::ScopedCulture german(engine::Culture::German());
    EXPECT_EQ(DataTableExtension::ParseVector2("1,5"), engine::Vector2(1, 5)) << "',' still separates the parts";
    EXPECT_EQ(DataTableExtension::ParseVector3("1,2,3"), engine::Vector3(1, 2, 3));
}

TEST(DataTableExtensionTest, DamagedTextIsLoggedAndGivesZero) {
    engine::Log::SetEcho(false);
    // Covers too few and too many parts, an empty part in the middle, words, and a trailing comma,
    // which leaves an empty fifth part. A single bad part zeroes the whole vector: "1,,3,4" keeps
    // neither 1 nor 4.
    for (const char* text : {"", "1", "1,2,3", "1,2,3,4,5", "1,,3,4", "a,b,c,d", "1,2,3,4,"}) {
        const engine::LogCapture log;
        EXPECT_EQ(DataTableExtension::ParseVector4(text), engine::Vector4()) << text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can not parse a four-component vector from")) << text;
    }
    // A colour part must be a whole number from 0 to 255; these are one above, one below and a
    // fraction.
    for (const char* text : {"256,0,0,0", "-1,0,0,0", "1.5,0,0,0"})
        EXPECT_EQ(DataTableExtension::ParseColor32(text), engine::Color32()) << text;
}

TEST(BinaryReaderExtensionTest, ReadsValuesInTheirWrittenOrder) {
    framework::BinaryWriter writer;
    // The explicit length makes exactly four bytes, read back as 1, 2, 3 and 255.
    writer.WriteBytes(std::string("\x01\x02\x03\xff", 4));
    // Seventeen floats, written as their raw bits: four each for colour, quaternion and rect, then
    // two and three for the vectors.
    for (float value : {0.5f, 0.25f, 0.125f, 1.0f, 1.f, 2.f, 3.f, 4.f, -1.f, 2.f, 30.f, 40.f, 5.f, 6.f, 7.f, 8.f, 9.f})
        writer.WriteInt32(std::bit_cast<std::int32_t>(value));
    writer.WriteInt64(engine::DateTime(2024, 5, 6).Ticks());
    framework::BinaryReader reader(writer.Bytes());

    EXPECT_EQ(BinaryReaderExtension::ReadColor32(reader), engine::Color32(1, 2, 3, 255));
    EXPECT_EQ(BinaryReaderExtension::ReadColor(reader), engine::Color(0.5f, 0.25f, 0.125f, 1));
    EXPECT_EQ(BinaryReaderExtension::ReadQuaternion(reader), engine::Quaternion(1, 2, 3, 4));
    EXPECT_EQ(BinaryReaderExtension::ReadRect(reader), engine::Rect(-1, 2, 30, 40));
    EXPECT_EQ(BinaryReaderExtension::ReadVector2(reader), engine::Vector2(5, 6));
    EXPECT_EQ(BinaryReaderExtension::ReadVector3(reader), engine::Vector3(7, 8, 9));
    EXPECT_EQ(BinaryReaderExtension::ReadDateTime(reader).Ticks(), engine::DateTime(2024, 5, 6).Ticks());
    // Nothing is left over, so each reader took exactly its own share, and the next read has to
    // fail.
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_THROW(BinaryReaderExtension::ReadVector4(reader), framework::BinaryFormatError);
}

}  // namespace
