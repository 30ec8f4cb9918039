/*
 * Runs whole resource updates against the loopback server: first installs, version changes, single
 * groups, retries, and damaged or endless replies. The usual path is to build and serve a version,
 * download its list, check against it, update a group or everything, and finally move the
 * temporary folder into place. Check(true) reads the installed list and Check(false) the
 * downloaded one, so the list must be fetched before the second kind. When a local check came
 * first, its data stays live while the later check only decides what to download. UpdateJournal
 * records the events, and loaded asset values show which version is really in use.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/Log.h"
#include "platform/framework/resource/ResourceUpdateEvents.h"
#include "tests/platform/framework/resource/ResourceFixture.h"

using namespace framework;
using namespace resource_testing;
namespace fs = std::filesystem;

namespace {

const std::string kBundle = "Assets/_Project_Assets/Scripts/bundle.txt";
const std::string kTrack = "Assets/_Project_Assets/Prefabs/Track.prefab";
const std::string kRider = "Assets/_Project_Assets/Prefabs/Rider.prefab";

// The order counts: tests read Resources[0] as Base/Scripts and Resources[1] as Park/Prefabs.
std::vector<PackSpec> Version1() {
    return {{"Base/Scripts", {"base"}, {{kBundle, AssetText("TextAsset", "bundle v1")}}},
            {"Park/Prefabs", {"park"}, {{kTrack, AssetText("Prefab", "track v1")}, {kRider, AssetText("Prefab", "rider v1")}}}};
}

// Version 2 changes the bundle and the track, keeps nothing else of Park/Prefabs the same.
std::vector<PackSpec> Version2() {
    // The rider keeps its version 1 text, but it shares a resource with the changed track. Updates
    // work on whole resources, so both resources become candidates.
    return {{"Base/Scripts", {"base"}, {{kBundle, AssetText("TextAsset", "bundle v2")}}},
            {"Park/Prefabs", {"park"}, {{kTrack, AssetText("Prefab", "track v2")}, {kRider, AssetText("Prefab", "rider v1")}}}};
}

// The update events as the handlers received them, in order.
struct UpdateJournal {
    // The handlers keep a pointer to this object, so it must stay where it was built for as long
    // as events are delivered. Only events after its construction are recorded, which is why tests
    // create it just before the update.
    explicit UpdateJournal(EventComponent& events) {
        events.Subscribe<ResourceUpdateStartEventArgs>([this](const ResourceUpdateStartEventArgs& e) {
            entries.push_back("start " + e.Name + " retry " + std::to_string(e.RetryCount));
        });
        events.Subscribe<ResourceUpdateChangedEventArgs>([this](const ResourceUpdateChangedEventArgs& e) {
            entries.push_back("changed " + e.Name + " " + std::to_string(e.CurrentLength));
        });
        events.Subscribe<ResourceUpdateSuccessEventArgs>([this](const ResourceUpdateSuccessEventArgs& e) {
            entries.push_back("success " + e.Name);
            successPaths.push_back(e.DownloadPath);
        });
        events.Subscribe<ResourceUpdateFailureEventArgs>([this](const ResourceUpdateFailureEventArgs& e) {
            // Gives entries such as "failure Park/Prefabs 0/2": the first attempt failed, with two
            // retries allowed.
            entries.push_back("failure " + e.Name + " " + std::to_string(e.RetryCount) + "/" +
                              std::to_string(e.TotalRetryCount));
            // Holds the latest failure only, and a later success does not clear it.
            lastError = e.ErrorMessage;
        });
        events.Subscribe<ResourceUpdateAllCompleteEventArgs>(
            [this](const ResourceUpdateAllCompleteEventArgs&) { entries.push_back("all complete"); });
    }
    // The prefix sets how narrow the count is: "failure Base/Scripts" takes every failed attempt
    // of that resource, and "failure Base/Scripts 1/2" just the second.
    int Count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                              [&](const std::string& entry) { return entry.starts_with(prefix); }));
    }
    std::vector<std::string> entries;
    std::vector<std::string> successPaths;
    std::string lastError;
};

std::string AssetValue(ResourceComponent& resource, const std::string& name) {
    const auto asset = resource.LoadAsset(name, "");
    // The marker tells an asset that did not load from one whose value is empty.
    return asset ? asset->fields.value("value", "") : "<none>";
}

class ResourceUpdateTest : public ResourceTest {
protected:
    // Version 1 installed and checked, version 2's list downloaded and checked against.
    BuildOutput CheckedAgainstVersion2() {
        InstallIntoReadWrite(Build(1, Version1()));
        auto v2 = Build(2, Version2());
        Serve(v2);
        EXPECT_TRUE(Check(true).Succeeded);
        EXPECT_TRUE(UpdateVersionList(v2));
        EXPECT_TRUE(Check(false).Succeeded);
        return v2;
    }
};

TEST_F(ResourceUpdateTest, FirstInstallDownloadsTheListAndEveryResourceAndLoadsThem) {
    const auto v1 = Build(1, Version1(), {}, "A");
    Serve(v1);
    UpdateJournal journal(*events);

    EXPECT_EQ(resource->CheckVersionList(1), CheckVersionListResult::NeedUpdate);
    EXPECT_FALSE(Check(true).Succeeded);  // nothing installed yet: the check fails, logged
    EXPECT_FALSE(resource->GetABInfo());

    ASSERT_TRUE(UpdateVersionList(v1));
    EXPECT_TRUE(fs::exists(Temp("ResourceVersion.dat")));  // the list waits in the temporary folder
    const auto check = Check(false);
    ASSERT_TRUE(check.Succeeded);
    EXPECT_EQ(check.UpdateCount, 2);
    // The download size is the sum of the compressed lengths, while the total length below counts
    // the unpacked sizes.
    EXPECT_EQ(check.UpdateTotalCompressedLength,
              v1.list.Resources[0].CompressedLength + v1.list.Resources[1].CompressedLength);
    EXPECT_EQ(check.UpdateTotalLength, v1.list.Resources[0].Length + v1.list.Resources[1].Length);

    ASSERT_TRUE(UpdateGroup(""));
    EXPECT_EQ(resource->UpdateCandidateCount(), 0);
    EXPECT_EQ(journal.Count("success"), 2);
    // Must be the last entry, after both successes, since it announces that no candidate remains.
    EXPECT_EQ(journal.entries.back(), "all complete");
    // This run's data came from this check, so the downloads went straight into place.
    EXPECT_TRUE(fs::exists(ReadWrite("Base/Scripts.pack")));
    EXPECT_TRUE(resource->IsResourceReady("Park/Prefabs"));
    EXPECT_EQ(AssetValue(*resource, kBundle), "bundle v1");
    EXPECT_EQ(AssetValue(*resource, kTrack), "track v1");

    // The packs are already in place, so what still has to move is the version list; only then
    // does CheckVersionList report version 1 as installed.
    resource->DownloadTempFileMoveToReadWrite();
    EXPECT_FALSE(fs::exists(Temp()));
    EXPECT_EQ(resource->CheckVersionList(1), CheckVersionListResult::Updated);
    const auto abInfo = resource->GetABInfo();
    ASSERT_TRUE(abInfo);
    EXPECT_EQ(abInfo->InternalResourceVersion, 1);
    EXPECT_EQ(abInfo->ABName, "A");
    // Giving a build an A/B name does not by itself switch this on.
    EXPECT_FALSE(abInfo->EnableAB);
}

TEST_F(ResourceUpdateTest, ACheckAgainstANewListFindsTheChangedResourcesWithoutTouchingTheLiveData) {
    InstallIntoReadWrite(Build(1, Version1()));
    const auto v2 = Build(2, Version2());
    Serve(v2);
    ASSERT_TRUE(Check(true).Succeeded);
    EXPECT_EQ(resource->UpdateCandidateCount(), 0);
    // The temporary groups come from a check made after the live data was loaded, so there are
    // none before it.
    EXPECT_FALSE(resource->GetTempResourceGroup("park"));  // no later check yet

    EXPECT_EQ(resource->CheckVersionList(2), CheckVersionListResult::NeedUpdate);
    ASSERT_TRUE(UpdateVersionList(v2));
    const auto check = Check(false);
    ASSERT_TRUE(check.Succeeded);
    EXPECT_EQ(check.UpdateCount, 2);
    // The group passed in is the live one, yet the answer follows the newer check.
    EXPECT_TRUE(resource->GroupShouldUpdate(resource->GetResourceGroup("base")));
    const auto tempPark = resource->GetTempResourceGroup("park");
    ASSERT_TRUE(tempPark);
    EXPECT_FALSE(tempPark->Ready());
    // The unchanged rider counts for nothing here, because readiness is measured in whole
    // resources.
    EXPECT_EQ(tempPark->ReadyLength(), 0);
    EXPECT_EQ(tempPark->TotalCompressedLength(), v2.list.Resources[1].CompressedLength);

    // The running game still loads what the first check found.
    EXPECT_EQ(resource->InternalResourceVersion(), 1);
    // The same group is ready in the live data and not ready in the temporary data, so the two
    // must be kept apart.
    EXPECT_TRUE(resource->GetResourceGroup("park")->Ready());
    EXPECT_EQ(AssetValue(*resource, kTrack), "track v1");
}

TEST_F(ResourceUpdateTest, UpdatingOneGroupCopiesItsResourcesAndKeepsBaseOnesWaiting) {
    CheckedAgainstVersion2();
    UpdateJournal journal(*events);

    engine::LogCapture log;
    std::shared_ptr<ResourceGroup> reported;
    bool result = false;
    resource->UpdateResources("park", [&](std::shared_ptr<ResourceGroup> group, bool succeeded) {
        reported = std::move(group);
        result = succeeded;
    });
    // The completion sets the group pointer, so a non-null value doubles as the signal that the
    // update ended.
    ASSERT_TRUE(RunUntil([&] { return reported != nullptr; }));
    RunFrames(2);
    EXPECT_TRUE(result);
    // The completion hands back the live group, not its temporary counterpart.
    EXPECT_EQ(reported, resource->GetResourceGroup("park"));
    EXPECT_EQ(journal.Count("all complete"), 0);  // the base group is still to come
    // Two candidates less the one just updated.
    EXPECT_EQ(resource->UpdateCandidateCount(), 1);
    // The copy of a resource outside the base group is logged at Error level. The same capture
    // later shows that Base/Scripts gets no such message.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Park/Prefabs复制成功"));
    EXPECT_TRUE(fs::exists(Temp("Park/Prefabs.pack")));
    EXPECT_TRUE(resource->GetTempResourceGroup("park")->Ready());
    EXPECT_FALSE(resource->GroupShouldUpdate(resource->GetResourceGroup("park")));

    // Something is left to download: nothing moves yet.
    resource->DownloadTempFileMoveToReadWrite();
    EXPECT_TRUE(fs::exists(Temp("ResourceVersion.dat")));
    // The installed list is still version 1, because the new one waits in the temporary folder
    // until every candidate is done.
    EXPECT_EQ(resource->CheckVersionList(2), CheckVersionListResult::NeedUpdate);

    ASSERT_TRUE(UpdateGroup("base"));
    EXPECT_EQ(journal.entries.back(), "all complete");
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Base/Scripts复制成功"));
    EXPECT_TRUE(fs::exists(Temp("Base/Scripts.pack")));
    resource->DownloadTempFileMoveToReadWrite();
    EXPECT_FALSE(fs::exists(Temp()));
    EXPECT_EQ(resource->CheckVersionList(2), CheckVersionListResult::Updated);
    // Loads read the files now in place.
    EXPECT_EQ(AssetValue(*resource, kBundle), "bundle v2");
}

TEST_F(ResourceUpdateTest, ANextRunFindsEverythingInPlaceAfterTheMove) {
    CheckedAgainstVersion2();
    ASSERT_TRUE(UpdateGroup(""));
    resource->DownloadTempFileMoveToReadWrite();

    // A second manager shares nothing with the component but the two folders, so it sees what a
    // restarted game would see.
    ResourceManager nextRun;
    nextRun.SetReadOnlyPath(ReadOnly());
    nextRun.SetReadWritePath(ReadWrite());
    // Starts at -1 so that the expected 0 also proves that the callback ran.
    int updateCount = -1;
    nextRun.CheckResources([&](const CheckResourcesResult& result) { updateCount = result.UpdateCount; }, true);
    EXPECT_EQ(updateCount, 0);
    EXPECT_EQ(nextRun.InternalResourceVersion(), 2);
    const auto track = nextRun.LoadAsset(kTrack, "Prefab");
    ASSERT_TRUE(track);
    EXPECT_EQ(track->fields.value("value", ""), "track v2");
}

TEST_F(ResourceUpdateTest, AGroupNeedsAnUpdateForAResourceOnlyTheNewListGivesIt) {
    InstallIntoReadWrite(Build(1, Version1()));
    auto packs = Version1();
    packs.push_back({"Base/Audio", {"base"}, {{"Assets/_Project_Assets/Sounds/Bell", AssetText("Sound", "ding")}}});
    const auto v2 = Build(2, packs);
    Serve(v2);
    ASSERT_TRUE(Check(true).Succeeded);
    ASSERT_TRUE(UpdateVersionList(v2));
    // The two old packs are built again from the same texts and must come out identical, which
    // leaves Base/Audio as the only candidate.
    EXPECT_EQ(Check(false).UpdateCount, 1);
    // The live base group does not list Base/Audio, so looking only at its own resources would
    // wrongly give false.
    EXPECT_TRUE(resource->GroupShouldUpdate(resource->GetResourceGroup("base")));
    EXPECT_FALSE(resource->GroupShouldUpdate(resource->GetResourceGroup("park")));
}

TEST_F(ResourceUpdateTest, BuiltInPacksNeedNoDownload) {
    const auto v1 = Build(1, Version1());
    InstallIntoReadOnly(v1);
    Serve(v1);
    // No local check runs first, as the read-only folder has packs but no version list. The packs
    // are compared with the downloaded list, match it and need no update.
    ASSERT_TRUE(UpdateVersionList(v1));
    const auto check = Check(false);
    EXPECT_EQ(check.UpdateCount, 0);
    EXPECT_EQ(AssetValue(*resource, kRider), "rider v1");
}

TEST_F(ResourceUpdateTest, AFailingDownloadIsRetriedUntilTheTotalRetryCount) {
    const auto v1 = Build(1, Version1());
    Serve(v1);
    ASSERT_TRUE(UpdateVersionList(v1));
    ASSERT_TRUE(Check(false).Succeeded);
    UpdateJournal journal(*events);

    FailNext("Park/", 1);  // one failure, then success
    // Three attempts use three of the ten failures, so seven are left when the update gives up.
    FailNext("Base/", 10);  // never succeeds within 1 + 2 attempts
    // One resource that fails for good makes the whole result false, although Park/Prefabs
    // succeeds on its second request.
    EXPECT_FALSE(UpdateGroup(""));
    EXPECT_EQ(Requests("Park/"), 2);
    EXPECT_EQ(Requests("Base/"), 3);
    EXPECT_EQ(journal.Count("failure Park/Prefabs 0/2"), 1);
    EXPECT_EQ(journal.Count("success Park/Prefabs"), 1);
    for (const char* failure : {"failure Base/Scripts 0/2", "failure Base/Scripts 1/2", "failure Base/Scripts 2/2"})
        EXPECT_EQ(journal.Count(failure), 1) << failure;
    // Retries are numbered from 0, so retry 2 is the third and last attempt.
    EXPECT_EQ(journal.Count("start Base/Scripts retry 2"), 1);
    EXPECT_EQ(journal.Count("all complete"), 0);
    EXPECT_EQ(journal.lastError, "HTTP status 500");
    // A finished resource leaves the candidates and a failed one stays, so the next update has
    // only Base/Scripts to fetch.
    EXPECT_EQ(resource->UpdateCandidateCount(), 1);
    EXPECT_FALSE(resource->IsResourceReady("Base/Scripts"));

    // A later update tries the remaining candidate again.
    FailNext("Base/", 0);
    EXPECT_TRUE(UpdateGroup(""));
    EXPECT_TRUE(resource->IsResourceReady("Base/Scripts"));
}

TEST_F(ResourceUpdateTest, ADamagedDownloadIsNeverKept) {
    const auto v1 = Build(1, Version1());
    Serve(v1);
    ASSERT_TRUE(UpdateVersionList(v1));
    ASSERT_TRUE(Check(false).Succeeded);
    UpdateJournal journal(*events);

    // One damaged reply for each of the three attempts, so the update can not recover and the next
    // one starts with no damage pending.
    DamageNext("Base/", 3);
    EXPECT_FALSE(UpdateGroup("base"));
    EXPECT_EQ(journal.Count("failure Base/Scripts"), 3);
    // The damage keeps the length, so the hash of the compressed bytes is what reveals it.
    EXPECT_EQ(journal.lastError, "compressed hash code does not match");
    // Both folders are checked because a download may go straight into place or into the temporary
    // folder, depending on the checks before it.
    EXPECT_FALSE(fs::exists(ReadWrite("Base/Scripts.pack")));
    EXPECT_FALSE(fs::exists(Temp("Base/Scripts.pack")));

    // The first attempt is damaged and the retry gets the right bytes, so a rejected download must
    // not spoil the next one.
    DamageNext("Base/", 1);
    EXPECT_TRUE(UpdateGroup("base"));
    EXPECT_EQ(AssetValue(*resource, kBundle), "bundle v1");
}

TEST_F(ResourceUpdateTest, ADownloadLongerThanItsResourceStopsAtTheExpectedLength) {
    const auto v1 = Build(1, Version1());
    Serve(v1);
    ASSERT_TRUE(UpdateVersionList(v1));
    ASSERT_TRUE(Check(false).Succeeded);
    UpdateJournal journal(*events);

    // The reply begins with the right bytes and never ends, so the client has to stop by itself
    // once the expected length is passed. All three attempts are spent here, and the later update
    // gets normal replies.
    LengthenNext("Base/", 3);
    EXPECT_FALSE(UpdateGroup("base"));
    EXPECT_EQ(journal.Count("failure Base/Scripts"), 3);
    EXPECT_NE(journal.lastError.find("the reply body is longer than"), std::string::npos) << journal.lastError;
    // Covers the pack, its compressed form and the partial download, so a stopped transfer may
    // leave none of them behind.
    for (const auto& leftover : {"Base/Scripts.pack", "Base/Scripts.pack.compressed", "Base/Scripts.pack.compressed.download"}) {
        EXPECT_FALSE(fs::exists(ReadWrite(leftover))) << leftover;
        EXPECT_FALSE(fs::exists(Temp(leftover))) << leftover;
    }

    EXPECT_TRUE(UpdateGroup("base"));
    EXPECT_EQ(AssetValue(*resource, kBundle), "bundle v1");
    EXPECT_FALSE(fs::exists(Temp("Base/Scripts.pack.compressed")));
    EXPECT_FALSE(fs::exists(ReadWrite("Base/Scripts.pack.compressed")));
}

TEST_F(ResourceUpdateTest, AVersionListThatFailsOrIsDamagedReachesTheFailureCallback) {
    const auto v1 = Build(1, Version1());
    Serve(v1);
    std::string error;
    // The prefix ends at the dot, so it matches the list's remote file name whatever follows
    // there.
    FailNext("ResourceVersion.", 1);
    EXPECT_FALSE(UpdateVersionList(v1, &error));
    EXPECT_EQ(error, "HTTP status 500");
    // The changed byte leaves the length right, so this refusal rests on the hash of the
    // compressed list.
    DamageNext("ResourceVersion.", 1);
    EXPECT_FALSE(UpdateVersionList(v1, &error));
    EXPECT_EQ(error, "the compressed length or hash code does not match");
    EXPECT_FALSE(fs::exists(Temp("ResourceVersion.dat")));

    // Numbers that fit the bytes but bytes that are no list: refused before they are kept.
    auto forged = v1;
    // The compressed numbers stay correct, so the first check passes and the unpacked list is
    // refused for being one byte shorter than announced. The change is made on a copy, which
    // leaves v1 valid for the last download.
    forged.versionListLength += 1;
    EXPECT_FALSE(UpdateVersionList(forged, &error));
    EXPECT_EQ(error, "the length or hash code does not match");
    EXPECT_TRUE(UpdateVersionList(v1));
}

TEST_F(ResourceUpdateTest, ADamagedLocalListFailsTheCheckAndHasNoABInfo) {
    // No build is installed here, so the folder has to be made before the stream can write into
    // it.
    fs::create_directories(ReadWrite());
    std::ofstream(ReadWrite("ResourceVersion.dat"), std::ios::binary) << "RFUV garbage";
    engine::LogCapture log;
    const auto check = Check(true);
    EXPECT_FALSE(check.Succeeded);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "can not be parsed"));
    EXPECT_FALSE(resource->GetABInfo());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can not read the A/B information"));
    // An unreadable list matches no version, not even 0, so it can not pass for an installed one.
    EXPECT_EQ(resource->CheckVersionList(0), CheckVersionListResult::NeedUpdate);
}

}  // namespace
