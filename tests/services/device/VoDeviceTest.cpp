/*
 * Checks the device queries for platform, network, battery and country by feeding them a made-up
 * application record. Device writes that record and the VoDevice call under test reads it back.
 * The country cache and the battery file path are static members of VoDevice, so each test starts
 * with an empty cache and a path in its own folder, and both are put back afterwards.
 */
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "services/device/VoDevice.h"
#include "tests/services/ServicesFixture.h"

using engine::NetworkReachability;
using Vostra::VoDevice;

namespace {

class VoDeviceTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        VoDevice::countryCode.clear();
        VoDevice::batteryCapacityPath = folder.File("capacity");
    }
    void TearDown() override {
        VoDevice::countryCode.clear();
        VoDevice::batteryCapacityPath = kBatteryPath;
        ServicesTest::TearDown();
    }
    static void Device(int runtimePlatform, NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork,
                       const std::string& region = "US") {
        // Starts from the current record, so fields not named here keep their values.
        engine::ApplicationInfo info = engine::Application::Info();
        info.runtimePlatform = runtimePlatform;
        info.internetReachability = reachability;
        info.regionCode = region;
        engine::Application::Configure(info);
    }

    // Initialised when the fixture is built, before SetUp changes the path, so it holds the
    // original one for TearDown.
    const std::string kBatteryPath = VoDevice::batteryCapacityPath;
};

}  // namespace

TEST_F(VoDeviceTest, PlatformNumbersNameTheirPlatform) {
    // Several numbers can share a name, as 0, 7 and 16 do for the editor. Numbers without a
    // platform, negative ones included, give "Unknown".
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "Editor"}, {1, "OSX"},   {2, "Windows"}, {3, "Unknown"}, {7, "Editor"}, {8, "iOS"},    {11, "Android"},
        {13, "Linux"}, {16, "Editor"}, {17, "WebGL"}, {23, "Tizon"},  {27, "Xbox"},  {31, "tvOS"}, {32, "Unknown"},
        {-1, "Unknown"}};
    for (const auto& [number, name] : cases) {
        Device(number);
        EXPECT_EQ(VoDevice::platform(), name) << number;
    }
}

TEST_F(VoDeviceTest, ReachabilityTellsWifiFromCarrierData) {
    struct Case {
        NetworkReachability reachability;
        bool none, wifi, carrier;
    };
    const std::vector<Case> cases = {{NetworkReachability::NotReachable, true, false, false},
                                     {NetworkReachability::ReachableViaLocalAreaNetwork, false, true, false},
                                     {NetworkReachability::ReachableViaCarrierDataNetwork, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reachability));
        Device(11, c.reachability);
        EXPECT_EQ(VoDevice::noNetwork(), c.none);
        EXPECT_EQ(VoDevice::isWifi(), c.wifi);
        EXPECT_EQ(VoDevice::isCarrierData(), c.carrier);
        // hasNetwork has to be the exact opposite of noNetwork for each kind of connection.
        EXPECT_EQ(VoDevice::hasNetwork(), !c.none);
    }
}

// On Android the battery file gives the level; anything unreadable gives a full battery and a
// warning, never an exception.
TEST_F(VoDeviceTest, BatteryLevelComesFromTheDeviceFileOrIsFull) {
    Device(11);
    // Each row holds the file text, the expected level and whether a warning is due. The
    // percentage is divided by 100 and a trailing newline does no harm, so "57\n" gives 0.57.
    const std::vector<std::tuple<std::optional<std::string>, float, bool>> cases = {
        {"57\n", 0.57f, false}, {"100", 1.0f, false}, {"full", 1.0f, true}, {"", 1.0f, true}, {std::nullopt, 1.0f, true}};
    for (const auto& [text, level, warned] : cases) {
        SCOPED_TRACE(text.value_or("(no file)"));
        // Removes the previous row's file; without this the last row, which has no file, would
        // read an old one.
        std::filesystem::remove(VoDevice::batteryCapacityPath);
        if (text) WriteText(VoDevice::batteryCapacityPath, *text);
        // Cleared so that a warning found below belongs to this row.
        log.Clear();
        EXPECT_FLOAT_EQ(VoDevice::GetBatteryLevel(), level);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "Failed to read android battery level; "), warned);
    }
    // A readable 20 would give 0.2, so the full battery below proves that the file was left alone.
    WriteText(VoDevice::batteryCapacityPath, "20");
    Device(13);  // not Android: the file is not read
    EXPECT_FLOAT_EQ(VoDevice::GetBatteryLevel(), 1.0f);
    EXPECT_TRUE(VoDevice::CheckMicrophone());
}

TEST_F(VoDeviceTest, CountryIsTheDeviceRegionOnAndroidAndCachedOnceKnown) {
    Device(8, NetworkReachability::ReachableViaLocalAreaNetwork, "JP");
    // On platform 8 the region JP is ignored and the answer is US. That answer does not enter the
    // cache, or the next CountryCode call could not be empty.
    EXPECT_EQ(VoDevice::GetCountryCode(), "US");
    Device(11, NetworkReachability::ReachableViaLocalAreaNetwork, "");
    EXPECT_EQ(VoDevice::CountryCode(), "");
    Device(11, NetworkReachability::ReachableViaLocalAreaNetwork, "DE");
    EXPECT_EQ(VoDevice::CountryCode(), "DE");  // an empty answer was asked again
    Device(11, NetworkReachability::ReachableViaLocalAreaNetwork, "FR");
    // CountryCode stays with the first non-empty answer, while GetCountryCode asks the device each
    // time and sees FR.
    EXPECT_EQ(VoDevice::CountryCode(), "DE");
    EXPECT_EQ(VoDevice::GetCountryCode(), "FR");
}
