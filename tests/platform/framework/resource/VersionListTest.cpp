/*
 * Pins down the byte formats of the version lists and the resource pack. Lists are built in
 * memory, turned into bytes and read back, either whole or after deliberate damage, while packs go
 * through real files in a temporary folder. Damaged input is expected to give an empty result, and
 * in the looped cases a logged warning too.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/framework/resource/ResourcePack.h"
#include "platform/framework/resource/VersionList.h"
#include "tests/support/TempFolder.h"

#include <fstream>

using namespace framework;
using namespace std::string_literals;

namespace {

UpdatableVersionList SampleList() {
    UpdatableVersionList list;
    list.ApplicableGameVersion = "1.4.2";
    list.InternalResourceVersion = 300;  // two 7-bit groups
    list.ABName = "B";
    list.Assets = {{"Assets/a", {1}}, {"Assets/b", {}}};
    list.Resources = {{"Base/Main", ResourceLoadType::LoadFromFile, 1000, -5, 400, 77, {0, 1}},
                      {"Extra/Raw", ResourceLoadType::LoadFromBinary, 10, 1, 12, 2, {}}};
    list.FileSystems = {{"fs", {0}}};
    list.ResourceGroups = {{"base", {0}}, {"all", {0, 1}}};
    return list;
}

TEST(VersionListTest, UpdatableListKeepsEveryFieldThroughItsBytes) {
    const auto list = SampleList();
    const auto bytes = UpdatableVersionListSerializer::Serialize(list);
    EXPECT_EQ(UpdatableVersionListSerializer::Deserialize(bytes), list);

    // The A/B name sits right after the internal resource version.
    const std::string head = "RFUV" + std::string(1, '\0') + "\x05" "1.4.2" "\xac\x02" "\x01" "B";
    // A round trip still passes when writer and reader agree on a wrong field order, so the front
    // is compared byte by byte. Strings carry their length first (5, then 1), and 300 = 2 * 128 +
    // 44 is written low group first: 44 with the continue bit is 0xac, then comes 0x02.
    EXPECT_EQ(bytes.substr(0, head.size()), head);

    const LocalVersionList local{{{"Base/Main", ResourceLoadType::LoadFromFile, 1000, -5}}};
    EXPECT_EQ(LocalVersionListSerializer::Deserialize(LocalVersionListSerializer::Serialize(local)), local);
}

TEST(VersionListTest, DamagedListsGiveNoListAndALogLine) {
    engine::Log::SetEcho(false);
    const auto bytes = UpdatableVersionListSerializer::Serialize(SampleList());
    // The sample has resources 0 and 1, so index 9 points past the table.
    std::string outOfTable = UpdatableVersionListSerializer::Serialize([] {
        auto list = SampleList();
        list.ResourceGroups[0].ResourceIndexes = {9};
        return list;
    }());
    // The s suffix keeps the zero bytes inside the literals; a plain literal would end at the
    // first one. The huge count is 28 one bits plus 7 << 28, or 2147483647. The overlong int asks
    // for more after its fifth byte, though five 7-bit groups already cover 32 bits.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"cut short", bytes.substr(0, bytes.size() - 3)},
        {"trailing bytes", bytes + "x"},
        {"other mark", "RFLV" + bytes.substr(4)},
        {"group index outside the resource table", outOfTable},
        {"huge table count", "RFUV" + std::string(1, '\0') + "\x00\x00\x00\xff\xff\xff\xff\x07"s},
        {"overlong int", "RFUV" + std::string(1, '\0') + "\x00\xff\xff\xff\xff\xff\x01"s},
    };
    for (const auto& [name, damaged] : cases) {
        engine::LogCapture log;
        EXPECT_FALSE(UpdatableVersionListSerializer::Deserialize(damaged)) << name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can not parse the updatable version list")) << name;
    }
    EXPECT_FALSE(LocalVersionListSerializer::Deserialize(bytes));
}

TEST(ResourcePackTest, ReadsEachAssetAndRefusesDamagedFiles) {
    engine::Log::SetEcho(false);
    testing_support::TempFolder folder;
    ResourcePackWriter writer;
    writer.Add("Assets/one", "first");
    // An empty asset must stay distinct from an absent one: reading it gives "", while
    // "Assets/three" below gives no value.
    writer.Add("Assets/empty", "");
    writer.Add("Assets/two", std::string(5000, 'z'));
    const std::string bytes = writer.Build();
    // The stream is a temporary, so it is closed and its bytes are written out before the path is
    // returned.
    const auto write = [&](const std::string& name, const std::string& content) {
        std::ofstream(folder.File(name), std::ios::binary) << content;
        return folder.File(name);
    };

    const auto pack = ResourcePack::Open(write("good.pack", bytes));
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->Read("Assets/one"), "first");
    EXPECT_EQ(pack->Read("Assets/empty"), "");
    EXPECT_EQ(pack->Read("Assets/two"), std::string(5000, 'z'));
    EXPECT_FALSE(pack->Read("Assets/three"));

    for (const auto& damaged : {bytes.substr(0, bytes.size() - 1), bytes.substr(0, 6), std::string("RFPX") + bytes.substr(4)}) {
        engine::LogCapture log;
        EXPECT_FALSE(ResourcePack::Open(write("bad.pack", damaged)));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    }
    EXPECT_FALSE(ResourcePack::Open(folder.File("missing.pack")));
}

}  // namespace
