// Navigation meshes built from walkable-triangle assets: what the mesh answers, malformed
// sources, and the build cache beside the source.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/io/WholeFile.h"
#include "platform/engine/Log.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/NavMeshLoader.h"
#include "platform/navigation/NavMeshSource.h"
#include "tests/support/GameCopy.h"
#include "tests/support/MathAssertions.h"

namespace {

using engine::NavMeshLoader;
using engine::Vector3;
using engine::testing_support::Near;

// Works on a copy of the game's ground asset in a temporary folder, so cache files written beside
// the source go into the copy and each test starts without one.
class NavMeshBuild : public ::testing::Test {
protected:
    NavMeshBuild() {
        engine::Log::SetEcho(false);
        testing_support::UseGameCopy(folder, {testing_support::kParkGroundAsset});
    }
    ~NavMeshBuild() override {
        // The threshold is static and several tests change it, so it goes back to 0.5 whatever the
        // test did.
        NavMeshLoader::cacheAfterSeconds = 0.5f;
        engine::Log::SetEcho(true);
    }
    // The cache path is derived from the source's .json file, just as the loader is expected to
    // do; the tests use it to inspect, damage or block the cache.
    std::string CacheFile() const {
        return engine::NavMeshCache::PathFor(folder.File(testing_support::kParkGroundAsset + ".json"));
    }

    testing_support::TempFolder folder;
    engine::NavMeshSettings settings;
};

TEST_F(NavMeshBuild, SampleParkAnswersNearestPointsByArea) {
    const auto mesh = NavMeshLoader::Load(testing_support::kParkGroundAsset, settings);
    ASSERT_TRUE(mesh);
    struct Case {
        const char* what;
        Vector3 point;
        float radius;
        int mask;
        bool hit;
        Vector3 expected;
        float tolerance;
    };
    // The mask has one bit per area: 1 admits area 0, 2 admits area 1, which is why the terrace is
    // found only with 2. For the rock, whose side lies at x 8, the expected 8.3 leaves a clearance
    // of 0.3 for the agent.
    const Case cases[] = {
        {"on the meadow", {2, 0.5f, 2}, 1, engine::kAllAreas, true, {2, 0, 2}, 0.03f},
        {"on the plateau", {34, 2, 0}, 1, 1, true, {34, 2, 0}, 0.03f},
        {"half-way up the slope", {23, 1, 0}, 1, 1, true, {23, 1, 0}, 0.06f},
        {"inside the rock: its nearest edge, kept clear by the agent radius", {7, 0, 0}, 3, 1, true, {8.3f, 0, 0}, 0.12f},
        {"far from any ground", {100, 0, 100}, 5, engine::kAllAreas, false, {}, 0},
        {"the terrace is area 1, outside mask 1", {0, -1.5f, 31}, 1, 1, false, {}, 0},
        {"the terrace by its own mask", {0, -1.5f, 31}, 1, 2, true, {0, -1.5f, 31}, 0.03f},
    };
    for (const auto& c : cases) {
        // A miss is reported twice, by the `hit` flag and by an infinite position, so a caller
        // that ignores the flag does not get a plausible point.
        const engine::NavMeshHit hit = mesh->SamplePosition(c.point, c.radius, c.mask);
        EXPECT_EQ(hit.hit, c.hit) << c.what;
        if (c.hit)
            EXPECT_TRUE(Near(hit.position, c.expected, c.tolerance)) << c.what;
        else
            EXPECT_TRUE(std::isinf(hit.position.x)) << c.what;
    }
}

TEST_F(NavMeshBuild, MalformedSourcesAreRefusedWithTheReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Every text is valid JSON, so the refusal has to come from the source's own checks. With
    // three vertices the indices run from 0 to 2: both 3 and -1 name a missing vertex. An `areas`
    // array may be left out, but an empty one does not match the single triangle.
    const Case cases[] = {
        {R"({"triangles": [[0, 1, 2]]})", "needs the arrays"},
        {R"({"vertices": [[0, 0, 0], [1, 0], [0, 0, 1]], "triangles": [[0, 1, 2]]})", "a vertex is not"},
        {R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "triangles": [[0, 1, 3]]})", "missing vertex"},
        {R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "triangles": [[0, 1, -1]]})", "missing vertex"},
        {R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "triangles": [[0, 1, 2]], "areas": [16]})", "0 to 15"},
        {R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "triangles": [[0, 1, 2]], "areas": []})", "one area per"},
        {R"({"vertices": [], "triangles": []})", "no triangles"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so that a reason logged for an earlier source cannot
        // satisfy this one.
        engine::LogCapture log;
        EXPECT_FALSE(engine::NavMeshSource::FromJson(nlohmann::json::parse(c.json), "Assets/Bad"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.reason)) << c.json;
    }
}

TEST_F(NavMeshBuild, GroundTooSteepForTheAgentBuildsNoMesh) {
    // A 10 x 10 ramp rising 20 m: far steeper than 45 degrees.
    const auto source = engine::NavMeshSource::FromJson(
        nlohmann::json::parse(R"({"vertices": [[0, 0, 0], [0, 20, 10], [10, 20, 10], [10, 0, 0]],
                                   "triangles": [[0, 1, 2], [0, 2, 3]]})"),
        "Assets/Ramp");
    // The source itself is well formed; it is the build that fails. A rise of 20 over a run of 10
    // is a slope of about 63 degrees.
    ASSERT_TRUE(source);
    engine::LogCapture log;
    EXPECT_FALSE(engine::NavMeshBuilder::Build(*source, settings));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no walkable polygon"));
}

TEST_F(NavMeshBuild, QuickBuildsAreNotCached) {
    // No build takes 1000 s, so this one counts as quick and must leave no file.
    NavMeshLoader::cacheAfterSeconds = 1000.0f;
    ASSERT_TRUE(NavMeshLoader::Load(testing_support::kParkGroundAsset, settings));
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
}

TEST_F(NavMeshBuild, CacheIsReadUnderItsKeyAndRebuiltWhenStaleOrDamaged) {
    // With a threshold of zero every build is slow enough to be cached, however fast the machine.
    NavMeshLoader::cacheAfterSeconds = 0.0f;
    ASSERT_TRUE(NavMeshLoader::Load(testing_support::kParkGroundAsset, settings));
    ASSERT_TRUE(std::filesystem::exists(CacheFile()));
    // Kept to show later that other settings really replaced the content, since both builds use
    // the same path.
    const std::string first = engine::WholeFile::Read(CacheFile(), engine::FileKind::Asset);

    // Same source and settings: the cached data serves, and nothing is rewritten.
    const auto before = std::filesystem::last_write_time(CacheFile());
    ASSERT_TRUE(NavMeshLoader::Load(testing_support::kParkGroundAsset, settings));
    EXPECT_EQ(std::filesystem::last_write_time(CacheFile()), before);

    // Other settings: another key, so a fresh build replaces the cache.
    engine::NavMeshSettings wider = settings;
    // The radius is part of the cache key. If it were not, the old mesh would be served and the
    // rock's edge would stay near 8.3 instead of moving to 8 + 0.6 = 8.6.
    wider.agentRadius = 0.6f;
    const auto mesh = NavMeshLoader::Load(testing_support::kParkGroundAsset, wider);
    ASSERT_TRUE(mesh);
    EXPECT_NE(engine::WholeFile::Read(CacheFile(), engine::FileKind::Asset), first);
    // The rock's edge now lies 0.6 away from it.
    EXPECT_NEAR(mesh->SamplePosition({7, 0, 0}, 3, 1).position.x, 8.6f, 0.12f);

    // Damaged data: a warning, then a rebuild.
    std::string damaged = engine::WholeFile::Read(CacheFile(), engine::FileKind::Asset);
    // XOR with a non-zero value is certain to change the byte, and the file keeps its length, so
    // only a check of the content can notice the damage.
    damaged[damaged.size() / 2] ^= 0x5a;
    std::ofstream(CacheFile(), std::ios::binary | std::ios::trunc) << damaged;
    engine::LogCapture log;
    // A damaged cache must not fail the load: the mesh is built again from the source.
    EXPECT_TRUE(NavMeshLoader::Load(testing_support::kParkGroundAsset, wider));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "does not match its digest"));
}

TEST_F(NavMeshBuild, CacheThatIsNoRegularFileIsIgnored) {
    // The high threshold keeps the loader from trying to write a cache where the folder stands, so
    // only the reading side is tested.
    NavMeshLoader::cacheAfterSeconds = 1000.0f;
    std::filesystem::create_directory(CacheFile());
    engine::LogCapture log;
    EXPECT_TRUE(NavMeshLoader::Load(testing_support::kParkGroundAsset, settings));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not a regular file"));
}

TEST_F(NavMeshBuild, MissingSourceIsAnError) {
    engine::LogCapture log;
    EXPECT_FALSE(NavMeshLoader::Load("Assets/Park/Nowhere.navsource", settings));
    // The error has to name the asset that was asked for, so that a wrong path can be found from
    // the log.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Assets/Park/Nowhere.navsource"));
}

}  // namespace
