/*
 * Checks how the identifiers are derived: application ids from the bundle id and version, the
 * device id from the stored unique id, and fresh GUIDs from nothing kept. Application ids are
 * cached for the process, so they must first be read under the fixture's application facts. The
 * last case links them to the crypto password through the service hooks.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "foundations/crypto/VoCrypto.h"
#include "foundations/hooks/ServiceHooks.h"
#include "persistence/prefs/VoPrefs.h"
#include "services/device/VoDevice.h"
#include "services/hooks/InstallServiceHooks.h"
#include "services/ids/VoIds.h"
#include "tests/services/ServicesFixture.h"

using Vostra::VoCrypto;
using Vostra::VoIds;

namespace {

class VoIdsTest : public ServicesTest {};

}  // namespace

TEST_F(VoIdsTest, ApplicationIdentifiersAreDigestsOfTheApplicationFacts) {
    EXPECT_EQ(VoIds::bundleID(), "com.ridgefell.bikepark");
    EXPECT_EQ(VoIds::appID(), VoCrypto::MD5("com.ridgefell.bikepark"));
    EXPECT_EQ(VoIds::appIDLocalized(), "556780aba05817e4ac98374c1c49e638");
    // Bundle id and version are joined without a separator before hashing.
    EXPECT_EQ(VoIds::versionID(), VoCrypto::MD5("com.ridgefell.bikepark1.0.0"));

    // Kept for the rest of the process.
    engine::ApplicationInfo other = engine::Application::Info();
    // Either change would give a new digest if the ids were computed again.
    other.companyName = "Other";
    other.version = "2.0.0";
    engine::Application::Configure(other);
    EXPECT_EQ(VoIds::appIDLocalized(), "556780aba05817e4ac98374c1c49e638");
    EXPECT_EQ(VoIds::versionID(), VoCrypto::MD5("com.ridgefell.bikepark1.0.0"));
}

TEST_F(VoIdsTest, NewGuidIsFreshEachRead) {
    // The fixed 4 and the choice of 8, 9, a or b are the version and variant digits of a random
    // UUID.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const std::string guid = VoIds::newGuid();
        EXPECT_TRUE(std::regex_match(guid, form)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 20u);
}

TEST_F(VoIdsTest, DeviceIdIsTheDigestOfTheStoredUniqueId) {
    Ridgefell::VoPrefs::Init();
    // Stored before the first read, so no new id is generated.
    Ridgefell::VoPrefs::SaveString("UniqueID", "android-1234");
    EXPECT_EQ(Vostra::VoDevice::GetUniqueID(), "android-1234");
    EXPECT_EQ(VoIds::deviceID(), VoCrypto::MD5("android-1234"));
    EXPECT_EQ(Ridgefell::VoPrefs::GetString("UniqueID"), "android-1234");  // never replaced
}

TEST_F(VoIdsTest, FirstRunGeneratesAndStoresAUniqueId) {
    Ridgefell::VoPrefs::Init();
    const std::string id = Vostra::VoDevice::GetUniqueID();
    // 32 hex digits and four hyphens.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Generate uuid for unique id of this device"));
    EXPECT_EQ(Ridgefell::VoPrefs::GetString("UniqueID"), id);
    // A second read returns the stored id and doesn't generate another.
    EXPECT_EQ(Vostra::VoDevice::GetUniqueID(), id);
    EXPECT_EQ(Vostra::VoDevice::GetUniqueIDInMD5(), VoCrypto::MD5(id));
}

TEST_F(VoIdsTest, InstalledHooksGiveTheCryptoPasswordFromVoIds) {
    Ridgefell::InstallServiceHooks();
    EXPECT_EQ(Ridgefell::ServiceHooks::AppIdLocalized(), VoIds::appIDLocalized());
    // The default password comes from the installed provider, so data encrypted with it depends on
    // the localized app id staying the same.
    EXPECT_EQ(VoCrypto::defaultPassword(), VoIds::appIDLocalized());
    EXPECT_EQ(VoCrypto::DecryptInt("ZM7Qc8tqYJTCAXi3otQ8EA=="), 42);  // the default cipher's fixture
    // The hooks are shared by the whole process; clearing them keeps later tests from running with
    // these.
    Ridgefell::ServiceHooks::SetEventSink(nullptr);
    Ridgefell::ServiceHooks::SetAppIdProvider(nullptr);
}
