// The game's real start-up, run as the executable on its application package: the base archive
// is unpacked on the first launch, the resource version that the remote configuration fetches
// from the loopback server is checked against the same server's version records, and a forced
// update downloads what changed. Every run must end on its own and never leave unverified data
// in the installed packs.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "tests/app/GameProcess.h"
#include "tests/platform/web/LoopbackServer.h"
#include "tests/support/GameCopy.h"
#include "tests/support/TempFolder.h"
#include "tools/packtool/PackBuilder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

bool Has(const std::string& output, const std::string& text) { return output.find(text) != std::string::npos; }

// The resource version of the shipped packs, and the one of the update.
const int kShipped = nlohmann::json::parse(ReadText(fs::path(RIDGEFELL_BINARY_DIR) / "game-packs/version.json"))
                         .at("InternalResourceVersion")
                         .get<int>();
const int kUpdated = kShipped + 1;

class StartupRoadTest : public ::testing::Test {
protected:
    struct Server {
        std::mutex mutex;
        int versionStatus = 200;
        bool damagePacks = false;
        // The remote configuration's values (key to text), served once announced.
        std::optional<nlohmann::json> remoteValues;
        std::set<std::string> requested;
    };

    StartupRoadTest() {
        fs::copy(RIDGEFELL_PACKAGE_DIR, package, fs::copy_options::recursive);
        server.Routes().Get("/config", [this](const httplib::Request&, httplib::Response& response) {
            std::lock_guard lock(state.mutex);
            response.set_content(state.remoteValues.value_or(nlohmann::json::object()).dump(), "application/json");
        });
        server.Routes().Get(R"(/versions/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(state.mutex);
            state.requested.insert(request.path);
            response.status = state.versionStatus;
            if (state.versionStatus == 200) response.set_content(versionRecord.dump(), "application/json");
        });
        server.Routes().Get(R"(/packs/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            bool damage = false;
            {
                std::lock_guard lock(state.mutex);
                state.requested.insert(request.path);
                damage = state.damagePacks;
            }
            const std::string name = request.matches[1];
            // Packs only: the version list always arrives whole.
            const bool pack = name.ends_with(".pack");
            if (holdPacks && pack) server.WaitAtGate(std::chrono::seconds(60));
            std::string bytes = ReadText(update / "remote" / name);
            if (bytes.empty()) {
                response.status = 404;
                return;
            }
            if (damage && pack) bytes[bytes.size() / 2] ^= 0x5a;
            response.set_content(bytes, "application/octet-stream");
        });
        server.Start();
        // The build's version-check address points at the loopback server.
        const nlohmann::json buildInfo = {{"GameVersion", "1.0.0"},
                                          {"InternalGameVersion", 1},
                                          {"ConfigUrl", ""},
                                          {"CheckVersionUrl", server.Url("/versions/{0}/version{1}.json")}};
        WriteText(package / "Assets/_Project_Assets/Configs/BuildInfo.txt.json",
                  nlohmann::json{{"$type", "TextAsset"}, {"text", buildInfo.dump()}}.dump());
        BuildUpdate();
    }

    // The sample game's packs at the resource version after the shipped one, with a changed
    // default dictionary (a resource of the group "base").
    void BuildUpdate() {
        const fs::path source = folder.path() / "update-source";
        fs::copy(testing_support::SourceGameFolder(), source, fs::copy_options::recursive);
        WriteText(source / "Assets/_Project_Assets/Configs/DefaultDictionary.txt.json",
                  nlohmann::json{{"$type", "TextAsset"}, {"text", "{\"Hello\": \"Updated\"}"}}.dump());
        std::string error;
        ASSERT_TRUE(packtool::BuildPacks({source.string(), update.string(), kUpdated, std::nullopt}, error)) << error;
        versionRecord = nlohmann::json::parse(ReadText(update / "version.json"));
        versionRecord["LatestGameVersion"] = "1.0.0";
        versionRecord["InternalGameVersion"] = 1;
        versionRecord["UpdatePrefixUri"] = server.Url("/packs");
    }

    // The remote-configuration server announces this resource version from now on.
    void Announce(int resourceVersion) {
        std::lock_guard lock(state.mutex);
        state.remoteValues = nlohmann::json{{"ResourceKey_1z0z0", nlohmann::json{{"ResourceVersion", resourceVersion}}.dump()}};
    }

    // Before anything is announced the game has no remote-configuration server, as the main job.
    app_testing::ProcessRun Launch(const std::function<bool(const std::string&)>& onOutput = {}) {
        std::vector<std::string> arguments = {"--frames", "0", "--data", data.string(), "--game", package.string()};
        if (std::lock_guard lock(state.mutex); state.remoteValues)
            arguments.insert(arguments.end(), {"--remote-config-url", server.Url("/config")});
        auto run = app_testing::RunProcess(RIDGEFELL_EXECUTABLE, arguments, onOutput);
        EXPECT_FALSE(run.timedOut) << run.output;
        EXPECT_FALSE(Has(run.output, "Sanitizer")) << run.output;
        return run;
    }

    bool Requested(const std::string& path) {
        std::lock_guard lock(state.mutex);
        return state.requested.contains(path);
    }
    std::string Installed(const std::string& file) const { return ReadText(data / file); }
    std::string Shipped(const std::string& file) const {
        return ReadText(fs::path(RIDGEFELL_BINARY_DIR) / "game-packs/local" / file);
    }

    testing_support::TempFolder folder;
    fs::path package = folder.path() / "package";
    fs::path data = folder.path() / "data";
    fs::path update = folder.path() / "update";
    web_testing::LoopbackServer server;
    Server state;
    std::atomic<bool> holdPacks = false;
    nlohmann::json versionRecord;
};

TEST_F(StartupRoadTest, FirstLaunchUnpacksTheBaseArchiveAndTheNextLaunchDoesNot) {
    const auto first = Launch();
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(Has(first.output, "[info] loading: unpack 100%")) << first.output;
    // No remote-configuration server: the fetch fails, no version request, the installed packs are used.
    EXPECT_TRUE(Has(first.output, "Fetch encountered an error.no server address is set")) << first.output;
    EXPECT_TRUE(Has(first.output, "读取资源配置失败 key = ResourceKey_1z0z0")) << first.output;
    EXPECT_TRUE(Has(first.output, "---------------- ProcedureLaunchTsEnv")) << first.output;
    EXPECT_TRUE(Has(first.output, "未设置更新信息")) << first.output;
    EXPECT_TRUE(Has(first.output, "ridgefell: ran ")) << first.output;
    EXPECT_EQ(Installed("Base/Scripts.pack"), Shipped("Base/Scripts.pack"));
    EXPECT_FALSE(fs::exists(data / "BaseUnzip"));

    // Same build again, the remote version equal to the installed one: nothing to do.
    Announce(kShipped);
    const auto second = Launch();
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_FALSE(Has(second.output, "loading: unpack")) << second.output;
    EXPECT_TRUE(Has(second.output, "Fetch completed successfully!")) << second.output;
    EXPECT_TRUE(Has(second.output, "资源版本号一致")) << second.output;
    EXPECT_TRUE(Has(second.output, "ridgefell: ran ")) << second.output;
}

TEST_F(StartupRoadTest, ANewResourceVersionIsDownloadedBeforeTheScriptsStart) {
    Announce(kUpdated);
    const auto run = Launch();
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Requested("/versions/1.0.0/version_1_0_0_" + std::to_string(kUpdated) + ".json"));
    EXPECT_TRUE(Has(run.output, "需要更新 base")) << run.output;
    EXPECT_TRUE(Has(run.output, "[info] loading: download 100%")) << run.output;
    EXPECT_LT(run.output.find("loading: download 100%"), run.output.find("---------------- ProcedureLaunchTsEnv"));
    EXPECT_TRUE(Has(run.output, "ridgefell: ran ")) << run.output;
    EXPECT_EQ(Installed("Base/Configs.pack"), ReadText(update / "local/Base/Configs.pack"));
    EXPECT_EQ(Installed("ResourceVersion.dat"), ReadText(update / "local/ResourceVersion.dat"));

    // The next launch finds the announced version installed.
    const auto next = Launch();
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_TRUE(Has(next.output, "资源版本号一致")) << next.output;
    EXPECT_FALSE(Has(next.output, "loading: download")) << next.output;
}

TEST_F(StartupRoadTest, AFailedVersionCheckGoesOnWithTheInstalledPacks) {
    Announce(kUpdated);
    state.versionStatus = 503;
    const auto run = Launch();
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run.output, "请求版本文件失败:HTTP status 503")) << run.output;
    EXPECT_TRUE(Has(run.output, "ridgefell: ran ")) << run.output;
    EXPECT_EQ(Installed("Base/Configs.pack"), Shipped("Base/Configs.pack"));
}

TEST_F(StartupRoadTest, ADamagedDownloadEndsTheRunAndLeavesTheInstalledPacks) {
    Announce(kUpdated);
    state.damagePacks = true;
    const auto run = Launch();
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(Has(run.output, "强制更新失败")) << run.output;
    EXPECT_TRUE(Has(run.output, "loading: failed: Prompt1 SceneFailTitle [Confirm]")) << run.output;
    EXPECT_TRUE(Has(run.output, "ridgefell: failed: the start-up cannot go on: the forced resource update failed"))
        << run.output;
    EXPECT_FALSE(Has(run.output, "ProcedureLaunchTsEnv")) << run.output;
    EXPECT_EQ(Installed("Base/Configs.pack"), Shipped("Base/Configs.pack"));
    EXPECT_EQ(Installed("ResourceVersion.dat"), Shipped("ResourceVersion.dat"));
}

TEST_F(StartupRoadTest, ShutdownDuringTheForcedUpdateEndsBeforeTheScriptsStart) {
    Announce(kUpdated);
    holdPacks = true;
    const auto run = Launch([](const std::string& output) { return Has(output, "需要更新 base"); });
    server.OpenGate();
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(Has(run.output, "ProcedureLaunchTsEnv")) << run.output;
    EXPECT_EQ(Installed("Base/Configs.pack"), Shipped("Base/Configs.pack"));
    EXPECT_EQ(Installed("ResourceVersion.dat"), Shipped("ResourceVersion.dat"));
}

// A base archive that cannot be read, or is damaged, ends the first launch with the failure tip;
// nothing is installed and the next launch tries the archive again.
TEST_F(StartupRoadTest, AMissingOrDamagedBaseArchiveEndsTheRun) {
    const fs::path archive = package / "assets/assetpack/base.zip";
    const std::string whole = ReadText(archive);
    struct Case {
        const char* name;
        std::string bytes;  // empty: no archive
        const char* reason;
    };
    for (const Case& broken : {Case{"missing", "", "the base archive could not be read in 3 attempts"},
                               Case{"truncated", whole.substr(0, whole.size() / 2), "the base archive is damaged"}}) {
        SCOPED_TRACE(broken.name);
        fs::remove(archive);
        if (!broken.bytes.empty()) WriteText(archive, broken.bytes);
        const auto run = Launch();
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_TRUE(Has(run.output, std::string("ridgefell: failed: the start-up cannot go on: ") + broken.reason))
            << run.output;
        EXPECT_TRUE(Has(run.output, "loading: failed: Prompt1 SceneFailTitle [Confirm]")) << run.output;
        EXPECT_FALSE(fs::exists(data / "ResourceVersion.dat"));
    }
    WriteText(archive, whole);
    const auto repaired = Launch();
    EXPECT_EQ(repaired.exitCode, 0) << repaired.output;
    EXPECT_TRUE(Has(repaired.output, "loading: unpack 100%")) << repaired.output;
}

}  // namespace
