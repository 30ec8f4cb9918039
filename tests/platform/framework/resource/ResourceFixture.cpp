/*
 * Sets up a small engine scene and a loopback update server in a temporary folder, and gives tests
 * the steps of an update: build packs, install or serve them, check, download. Build writes asset
 * files and a manifest, runs the pack builder and returns the folder and numbers that the later
 * steps need. The server answers on its own threads and shares its root, fault counters and
 * request counts with the test through ServerState, under one mutex. Asynchronous steps finish
 * only while frames run, so the helpers drive frames until a callback has reported.
 */
#include "tests/platform/framework/resource/ResourceFixture.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/engine/Application.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/webrequest/WebRequestComponent.h"
#include "tools/packtool/PackBuilder.h"

namespace fs = std::filesystem;

namespace resource_testing {
namespace {

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Takes one from the first counter whose prefix the name has; true when one was left.
bool TakeOne(std::map<std::string, int>& counters, const std::string& name) {
    // Spent counters are passed over, so another matching prefix can still apply. With "Base/" set
    // to 2, two matching names return true and bring it to 0, and the third returns false.
    for (auto& [prefix, count] : counters)
        if (name.starts_with(prefix) && count > 0) {
            --count;
            return true;
        }
    return false;
}

}  // namespace

std::string AssetText(const std::string& type, const std::string& value) {
    return nlohmann::json{{"$type", type}, {"value", value}}.dump();
}

// The order matters: the engine is reset first, the paths are configured before the components are
// added, and the server is started before its address is handed to the resource component.
ResourceTest::ResourceTest() {
    engine::Log::SetEcho(false);
    engine::ResetEngine();
    readOnlyFolder = folder.path() / "game" / "Packs";
    readWriteFolder = folder.path() / "persistent";
    engine::ApplicationInfo info;
    info.dataPath = (folder.path() / "game").string();
    info.persistentDataPath = readWriteFolder.string();
    engine::Application::Configure(info);
    fs::create_directories(readOnlyFolder);

    // The handler holds its own shared pointer to the state. Members are destroyed in reverse
    // order, so state_ goes before server, and a late request would otherwise reach freed data.
    server.Routes().Get(R"(/packs/(.+))", [state = state_](const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.matches[1];
        std::lock_guard lock(state->mutex);
        // Counted before the outcome is known, so failed and missing replies count as requests
        // too.
        ++state->requests[name];
        // A failing reply returns here and leaves the damage and lengthen counters untouched for
        // later requests.
        if (TakeOne(state->failNext, name)) {
            response.status = 500;
            return;
        }
        const fs::path file = state->root / name;
        if (!fs::is_regular_file(file)) {
            response.status = 404;
            return;
        }
        std::string bytes = ReadText(file);
        // Changes one middle byte and keeps the length, so a length check can not notice it, only
        // a hash can. For 9 bytes the changed index is 4. The counter goes down even when the file
        // is empty.
        if (TakeOne(state->damageNext, name) && !bytes.empty()) bytes[bytes.size() / 2] ^= 0x5a;
        if (TakeOne(state->lengthenNext, name)) {
            // Endless: the right bytes, then more for as long as the client takes them.
            response.set_chunked_content_provider("application/octet-stream",
                                                  [bytes](std::size_t offset, httplib::DataSink& sink) {
                                                      const std::string more = offset == 0 ? bytes : std::string(4096, 'x');
                                                      return sink.write(more.data(), more.size());
                                                  });
            return;
        }
        response.set_content(bytes, "application/octet-stream");
    });
    server.Start();

    auto framework = engine::SceneObject::Create("GameFramework");
    base = framework->AddComponent<framework::BaseComponent>();
    events = framework->AddComponent<framework::EventComponent>();
    framework->AddComponent<framework::WebRequestComponent>();
    resource = framework->AddComponent<framework::ResourceComponent>();
    resource->SetUpdatePrefixUri(server.Url("/packs/"));
    // Two retries after the first try make three attempts for a resource, which the tests' fault
    // counts rely on.
    resource->SetUpdateRetryCount(2);
    driver.Step(0.02f);
}

// The reset runs before the members are destroyed, so the scene is torn down while the server and
// the folders still exist.
ResourceTest::~ResourceTest() { engine::ResetEngine(); }

BuildOutput ResourceTest::Build(int internalResourceVersion, const std::vector<PackSpec>& packs,
                                const std::map<std::string, std::vector<std::string>>& dependencies,
                                const std::string& abName) {
    // The counter gives each build its own folders (source0 and build0, then source1 and build1),
    // so an earlier build can still be served or installed after a later one.
    const fs::path source = folder.path() / ("source" + std::to_string(builds_));
    const fs::path output = folder.path() / ("build" + std::to_string(builds_));
    ++builds_;
    nlohmann::json resources = nlohmann::json::array();
    for (const auto& pack : packs) {
        nlohmann::json assets = nlohmann::json::array();
        for (const auto& [path, text] : pack.assets) {
            // Text assets are stored with .json added, while the manifest lists the bare asset
            // path; binary ones keep their path unchanged.
            WriteText(source / (pack.binary ? path : path + ".json"), text);
            assets.push_back(path);
        }
        resources.push_back({{"Name", pack.name}, {"Assets", assets}, {"Groups", pack.groups}, {"Binary", pack.binary}});
    }
    const nlohmann::json manifest = {{"ApplicableGameVersion", "1.0.0"},
                                     {"InternalResourceVersion", internalResourceVersion},
                                     {"ABName", abName},
                                     {"Resources", resources},
                                     {"Dependencies", dependencies}};
    WriteText(source / "resources.json", manifest.dump(2));

    std::string error;
    const auto list = packtool::BuildPacks({source.string(), output.string(), std::nullopt, std::nullopt}, error);
    // An ASSERT can not be used in a function that returns a value, so a failed build is recorded
    // here and an empty list stands in.
    EXPECT_TRUE(list) << error;
    // These four numbers are what UpdateVersionList passes on, so that the download can be
    // verified against them.
    const auto record = nlohmann::json::parse(ReadText(output / "version.json"));
    return {output,
            list.value_or(framework::UpdatableVersionList{}),
            record.at("VersionListLength").get<int>(),
            record.at("VersionListHashCode").get<int>(),
            record.at("VersionListCompressedLength").get<int>(),
            record.at("VersionListCompressedHashCode").get<int>()};
}

void ResourceTest::InstallIntoReadWrite(const BuildOutput& build) const {
    // The constructor creates only the read-only folder, so tests can also start without a
    // read-write one.
    fs::create_directories(readWriteFolder);
    fs::copy(build.folder / "local", readWriteFolder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void ResourceTest::InstallIntoReadOnly(const BuildOutput& build) const {
    fs::copy(build.folder / "local", readOnlyFolder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // The built-in packs stay, but without the version list that the copy brought along.
    fs::remove(readOnlyFolder / framework::ResourceManager::VersionListFileName);
}

void ResourceTest::Serve(const BuildOutput& build) {
    std::lock_guard lock(state_->mutex);
    // Only the root changes; fault counters and request counts carry over from the build served
    // before.
    state_->root = build.folder / "remote";
}

void ResourceTest::FailNext(const std::string& prefix, int count) {
    std::lock_guard lock(state_->mutex);
    // Replaces what was left instead of adding to it, so a count of 0 cancels the remaining
    // failures.
    state_->failNext[prefix] = count;
}

void ResourceTest::DamageNext(const std::string& prefix, int count) {
    std::lock_guard lock(state_->mutex);
    state_->damageNext[prefix] = count;
}

void ResourceTest::LengthenNext(const std::string& prefix, int count) {
    std::lock_guard lock(state_->mutex);
    state_->lengthenNext[prefix] = count;
}

// Sums over all file names with the prefix since the fixture was built, as nothing resets the
// counts.
int ResourceTest::Requests(const std::string& prefix) const {
    std::lock_guard lock(state_->mutex);
    int total = 0;
    for (const auto& [name, count] : state_->requests)
        if (name.starts_with(prefix)) total += count;
    return total;
}

bool ResourceTest::RunUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before the first frame, so a callback that already ran costs no
    // frame. The short sleep leaves time for the server's threads.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        driver.Step(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void ResourceTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) driver.Step(0.016f);
}

// Returns false both for a reported failure and for a timeout, but only the timeout also fails the
// test. The error text is written only on failure, so a success leaves the caller's old text in
// place.
bool ResourceTest::UpdateVersionList(const BuildOutput& build, std::string* errorMessage) {
    bool done = false;
    bool succeeded = false;
    framework::UpdateVersionListCallbacks callbacks;
    callbacks.UpdateVersionListSuccessCallback = [&](const std::string&, const std::string&) { done = succeeded = true; };
    callbacks.UpdateVersionListFailureCallback = [&](const std::string&, const std::string& message) {
        done = true;
        if (errorMessage) *errorMessage = message;
    };
    resource->UpdateVersionList(build.versionListLength, build.versionListHashCode, build.versionListCompressedLength,
                                build.versionListCompressedHashCode, callbacks);
    EXPECT_TRUE(RunUntil([&] { return done; }));
    return succeeded;
}

framework::CheckResourcesResult ResourceTest::Check(bool local) {
    framework::CheckResourcesResult result;
    int calls = 0;
    resource->CheckResources(
        [&](const framework::CheckResourcesResult& r) {
            result = r;
            ++calls;
        },
        local);
    // No frame runs in between, so the callback must have been called exactly once before
    // CheckResources returned.
    EXPECT_EQ(calls, 1);
    return result;
}

bool ResourceTest::UpdateGroup(const std::string& group) {
    // Empty means still running, which a plain bool could not tell from an update that ended in
    // failure.
    std::optional<bool> result;
    const auto completion = [&](std::shared_ptr<framework::ResourceGroup>, bool succeeded) { result = succeeded; };
    if (group.empty())
        resource->UpdateResources(completion);
    else
        resource->UpdateResources(group, completion);
    EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
    RunFrames(2);  // the queued update events reach their handlers
    return result.value_or(false);
}

}  // namespace resource_testing
