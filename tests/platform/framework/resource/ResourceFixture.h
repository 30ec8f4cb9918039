#pragma once
// A resource module test bed: a read-only and a read-write folder, a scene with the framework
// components the module uses, packs built by the pack builder from asset files the test writes,
// and a loopback update server that serves a build's remote files, able to fail or damage the
// next replies of a file.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/FrameDriver.h"
#include "platform/engine/Handle.h"
#include "platform/framework/components/BaseComponent.h"
#include "platform/framework/event/EventComponent.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/framework/resource/VersionList.h"
#include "tests/platform/web/LoopbackServer.h"
#include "tests/support/TempFolder.h"

namespace resource_testing {

// One resource of a build: its name, groups and assets (asset path -> asset file text).
struct PackSpec {
    std::string name;
    std::vector<std::string> groups;
    std::map<std::string, std::string> assets;
    bool binary = false;
};

struct BuildOutput {
    std::filesystem::path folder;  // holds local/, remote/ and version.json
    framework::UpdatableVersionList list;
    int versionListLength = 0;
    int versionListHashCode = 0;
    int versionListCompressedLength = 0;
    int versionListCompressedHashCode = 0;
};

// An asset file's text for a test asset of the type with one "value" field.
std::string AssetText(const std::string& type, const std::string& value);

class ResourceTest : public ::testing::Test {
protected:
    ResourceTest();
    ~ResourceTest() override;

    // Builds the packs of a version; dependencies: asset -> the assets it depends on.
    BuildOutput Build(int internalResourceVersion, const std::vector<PackSpec>& packs,
                      const std::map<std::string, std::vector<std::string>>& dependencies = {},
                      const std::string& abName = "");
    // The build's local files as a base archive leaves them in the read-write folder.
    void InstallIntoReadWrite(const BuildOutput& build) const;
    // The build's local files as built-in packs of the read-only folder.
    void InstallIntoReadOnly(const BuildOutput& build) const;
    // The update server now serves this build's remote files.
    void Serve(const BuildOutput& build);
    // The next `count` replies for files whose name starts with `prefix` fail with status 500,
    // carry damaged bytes, or go on without end after the right ones.
    void FailNext(const std::string& prefix, int count);
    void DamageNext(const std::string& prefix, int count);
    void LengthenNext(const std::string& prefix, int count);
    int Requests(const std::string& prefix) const;

    // Runs frames until the condition holds (ten seconds at most); false when it never did.
    bool RunUntil(const std::function<bool()>& condition);
    void RunFrames(int count);

    // The remote version list of the build, downloaded; true when the download succeeded.
    bool UpdateVersionList(const BuildOutput& build, std::string* errorMessage = nullptr);
    framework::CheckResourcesResult Check(bool local);
    // Updates a group (all resources when empty) to its end; the completion's result.
    bool UpdateGroup(const std::string& group);

    std::string ReadOnly(const std::string& file = "") const { return (readOnlyFolder / file).string(); }
    std::string ReadWrite(const std::string& file = "") const { return (readWriteFolder / file).string(); }
    std::string Temp(const std::string& file = "") const { return (readWriteFolder / "DownloadTemp" / file).string(); }

    testing_support::TempFolder folder;
    std::filesystem::path readOnlyFolder;
    std::filesystem::path readWriteFolder;
    engine::FrameDriver driver;
    engine::Handle<framework::EventComponent> events;
    engine::Handle<framework::BaseComponent> base;
    engine::Handle<framework::ResourceComponent> resource;
    web_testing::LoopbackServer server;

private:
    struct ServerState {
        mutable std::mutex mutex;
        std::filesystem::path root;
        std::map<std::string, int> failNext;
        std::map<std::string, int> damageNext;
        std::map<std::string, int> lengthenNext;
        std::map<std::string, int> requests;
    };
    std::shared_ptr<ServerState> state_ = std::make_shared<ServerState>();
    int builds_ = 0;
};

}  // namespace resource_testing
