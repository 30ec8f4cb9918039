#pragma once
// The services' first scene as the game has it: a MessageManager (which starts the advert
// facade when it wakes) and the segmentation component, over the simulated mediation SDK, whose
// events come from its own thread. Frames are stepped with the driver's own clock, which is
// also the real time that the retry waits count.

#include <optional>
#include <thread>

#include "persistence/prefs/VoPrefs.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/SceneObject.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/CloudAnalyticsSdk.h"
#include "platform/sdk/MediationSdk.h"
#include "services/adverts/MediationSource.h"
#include "services/adverts/VoAds.h"
#include "services/queues/MessageManager.h"
#include "services/segmentation/UserCategoryManager.h"
#include "tests/services/ServicesFixture.h"

class AdvertTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::ResetEngine();
        driver.emplace();  // after the reset, so that real time is the driver's clock
        Ridgefell::VoPrefs::Init();
        sdk::MediationSdk::Reset();
        Vostra::VoAds::Reset();
        Vostra::MediationSource::instance()->Reset();
        sdk::AttributionSdk::Record().Clear();
        sdk::CloudAnalyticsSdk::Record().Clear();
    }
    void TearDown() override {
        sdk::MediationSdk::Reset();
        engine::ResetEngine();
        Vostra::VoAds::Reset();
        Vostra::MediationSource::instance()->Reset();
        ServicesTest::TearDown();
    }

    // The first scene: segmentation (initialised when asked) and the queues, which start adverts.
    void StartScene(bool withSegmentation = true) {
        if (withSegmentation) {
            segmentation = engine::SceneObject::Create("UserCategory")->AddComponent<Ridgefell::UserCategoryManager>();
            segmentation->Init();
        }
        engine::SceneObject::Create("MessageManager")->AddComponent<Vostra::MessageManager>();
        Settle();
    }

    // Lets the SDK's thread deliver what it has and the main thread drain the queue.
    void Settle(int frames = 6) {
        for (int i = 0; i < frames; ++i) {
            sdk::MediationSdk::WaitIdle();
            driver->Step(0.01f);
        }
    }

    std::optional<engine::FrameDriver> driver;
    engine::Handle<Ridgefell::UserCategoryManager> segmentation;
    const std::thread::id mainThread = std::this_thread::get_id();
};
