// The sample game's script bundle, run through the script-launch procedure from the game
// folder with the generated bindings: its binding checks, progress in VoPrefs, frame, focus
// and teardown events, its quit request, and its cloud save query.

#include "ScriptHostFixture.h"

#include <chrono>
#include <cstdlib>
#include <iterator>
#include <thread>

#include "StaticWrap/BindingRegistry.h"
#include "persistence/cache/SaveCoreCache.h"
#include "persistence/cloud/SaveFileProcesser.h"
#include "persistence/cloud/WebRequest.h"
#include "persistence/prefs/VoPrefs.h"
#include "startup/bridge/TSBridge.h"
#include "startup/scripthost/ApplicationEvent.h"
#include "tests/platform/web/LoopbackServer.h"

namespace {

using Ridgefell::VoPrefs;

// RIDGEFELL_SOURCE_DIR has to be set when these tests run, since a path cannot be built from the
// null that getenv returns for an unset name.
std::filesystem::path GameFolder() { return std::filesystem::path(std::getenv("RIDGEFELL_SOURCE_DIR")) / "game"; }

// Binary mode keeps line endings as they are on disk, which the comparison of the packed bundle
// relies on. A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class SampleBundleTest : public scripthost_testing::ScriptHostTest {
protected:
    // Replaces the configuration the base constructor made: assets come from the real game folder,
    // while persistent data still goes to the temporary one, so a run leaves no saves in the
    // source tree. The creation hook is installed here because it has to be in place before Launch
    // makes the environment.
    void SetUp() override {
        StaticWrap::BindingRegistry::InstallCreationHook();
        engine::ApplicationInfo info;
        info.dataPath = GameFolder().string();
        info.persistentDataPath = game.File("persistent");
        engine::Application::Configure(info);
        auto store = std::make_shared<Ridgefell::SaveCoreCache>();
        store->Init("", "");
        VoPrefs::saveCore = store;
    }
    // The machine goes down first because the bundle writes park.closedCleanly during teardown and
    // needs the store for it. The hook, the store, the quit request and AreaIntFunc outlive the
    // fixture, so each is reset to keep the next test from seeing them.
    void TearDown() override {
        if (machine) machine->Shutdown();
        script::ScriptEnv::SetCreationHook(nullptr);
        VoPrefs::saveCore.reset();
        engine::Application::ClearQuitRequest();
        Ridgefell::TSBridge::AreaIntFunc = nullptr;
    }
};

TEST_F(SampleBundleTest, PackedAssetHoldsTheBundleSourceAsItStands) {
    const auto asset = nlohmann::json::parse(ReadAll(GameFolder() / "Assets/_Project_Assets/Scripts/bundle.txt.json"));
    // The text is compared after JSON decoding, so how the asset escapes its characters does not
    // matter, but a changed line ending or a missing last newline does.
    EXPECT_EQ(asset.at("text").get<std::string>(), ReadAll(GameFolder() / "scripts/bundle.js"))
        << "run game/scripts/pack_bundle.py after changing bundle.js";
}

TEST_F(SampleBundleTest, RunsItsSessionAndAsksToQuitAfterThreeHundredSixtyFrames) {
    Launch();
    ASSERT_NE(Env(), nullptr);
    // The procedure logs its progress line at error level, so a count of one means that the bundle
    // itself logged no error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "only the procedure's own progress line";
    EXPECT_EQ(VoPrefs::GetInt("park.sessions"), 1);
    EXPECT_EQ(VoPrefs::GetInt("park.rulesChecked"), 8) << "every binding rule the bundle checks held";
    EXPECT_EQ(Ridgefell::TSBridge::GetAreaIntData("Level", "Downhill", 2, ""), 1);
    EXPECT_EQ(Ridgefell::TSBridge::GetAreaFloatData("CircleTime", "Downhill", 1, "Boosted"), std::make_pair(2.5f, true));

    // The event is raised directly, not through Update, so that the test chooses the time steps.
    // The loop makes 359 calls, which must not be enough; the 360th, after it, brings the quit
    // request. At 0.5 each they add up to the 180 seconds of game time used below.
    for (int frame = 1; frame < 360; ++frame) Ridgefell::ApplicationEvent::Call_OnUpdate(0.5f, 1.0f / 60);
    EXPECT_FALSE(engine::Application::QuitRequested());
    Ridgefell::ApplicationEvent::Call_OnUpdate(0.5f, 1.0f / 60);
    EXPECT_TRUE(engine::Application::QuitRequested());
    // Six coins a second over 180 seconds of game time, saved every sixty frames.
    EXPECT_EQ(VoPrefs::GetInt("park.coins"), 1080);
    EXPECT_EQ(VoPrefs::GetLong("park.bestRunMs"), 6000);

    // A quit request is only a mark: the environment lives on and still answers the focus event.
    // The clean-close flag is set by Shutdown, not by the request.
    Ridgefell::ApplicationEvent::Call_OnApplicationFocus(false);
    EXPECT_EQ(VoPrefs::GetInt("park.focusChanges"), 1);
    EXPECT_FALSE(VoPrefs::GetBool("park.closedCleanly"));
    machine->Shutdown();
    EXPECT_TRUE(VoPrefs::GetBool("park.closedCleanly"));
    // The hub's slots still hold the bundle's functions, but their environment is gone.
    EXPECT_EQ(Ridgefell::TSBridge::GetAreaIntData("Level", "Downhill", 2, ""), 0);
}

TEST_F(SampleBundleTest, ReadsTheLastCloudUploadThroughTheSaveFileProcesser) {
    web_testing::LoopbackServer service;
    std::string askedFor;
    service.Routes().Get("/v1/get_info", [&](const httplib::Request& request, httplib::Response& reply) {
        askedFor = request.get_param_value("uid");
        // The fraction tells apart the ways to convert seconds to milliseconds: 1.9 is cut to 1
        // and gives 1000, where rounding would give 2000 and a direct product 1900.
        reply.set_content(R"({"code": 0, "msg": "ok", "res": {"utime": 1.9}})", "application/json");
    });
    service.Start();
    // The components and the URL are in place before Launch, so the bundle's query reaches the
    // loopback server whenever it is made.
    auto cloud = engine::SceneObject::Create("SaveFileProcesser");
    cloud->AddComponent<WebRequest>();
    cloud->AddComponent<Ridgefell::SaveFileProcesser>()->recordUrl = service.Url("/v1/get_info");

    Launch();
    ASSERT_NE(Env(), nullptr);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The reply comes over a real socket, so frames are run until the value appears, with a short
    // sleep to give the server time. After ten seconds the loop gives up and the expectation below
    // fails on an empty string instead of hanging.
    while (VoPrefs::GetString("park.cloud.lastUploadMs").empty() && std::chrono::steady_clock::now() < deadline) {
        Update(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(VoPrefs::GetString("park.cloud.lastUploadMs"), "1000");
    EXPECT_EQ(askedFor, "sample-player");
}

}  // namespace
