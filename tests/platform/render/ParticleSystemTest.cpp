// Particle systems as a scene file sets them up and as the game plays, stops and turns them off.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/framework/scenefile/SceneFile.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSceneTypes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::ParticleSystem;
using engine::ParticleSystemStopBehavior;

class ParticleSystemTest : public engine_test::EngineTest {
protected:
    ParticleSystemTest() {
        engine::Log::SetEcho(false);
        engine::ApplicationInfo info;
        // The data path lies in the temporary folder, so the scene files written by LoadScene are
        // the ones the loader reads.
        info.dataPath = folder.File("game");
        engine::Application::Configure(info);
        // The scene text refers to components by type name, so the render types are registered
        // before a test loads a scene.
        engine::RegisterRenderSceneTypes();
    }

    void LoadScene(const std::string& json) {
        const auto path = std::filesystem::path(folder.File("game")) / "Assets/Scenes/Effects.scene.json";
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the load reads the file. The file name ends in .scene.json while the load asks
        // for .scene.
        std::ofstream(path) << json;
        ASSERT_TRUE(framework::SceneFile::Load("Assets/Scenes/Effects.scene"));
    }
    // A missing object gives an empty handle instead of a crash, so a test can assert on the
    // result.
    static engine::Handle<ParticleSystem> SystemAt(const std::string& path) {
        const auto object = engine::SceneObject::Find(path);
        return object ? object->GetComponent<ParticleSystem>() : engine::Handle<ParticleSystem>();
    }
    // A system that waits to be played: emits for 1 s, its particles live 0.5 s.
    engine::Handle<ParticleSystem> OneShot() {
        auto system = engine::SceneObject::Create("Smoke")->AddComponent<ParticleSystem>();
        // A new system on an active object starts playing as soon as it is added. It is stopped
        // and cleared first, so that the settings below apply to a system that has not begun.
        system->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
        system->loop = false;
        system->duration = 1.0f;
        system->startLifetime = 0.5f;
        return system;
    }

    testing_support::TempFolder folder;
};

TEST_F(ParticleSystemTest, ASceneFileSetsTheSystemsUpAndPlayReachesThoseOnActiveChildren) {
    LoadScene(R"({"$type": "Scene", "objects": [
        {"name": "Button", "components": [{"type": "engine::ParticleSystem", "fields": {"playOnAwake": false}}],
         "children": [
            {"name": "Portal", "components": [{"type": "engine::ParticleSystem",
                "fields": {"playOnAwake": false, "loop": false, "duration": 0.8, "startLifetime": 0.25}}],
             "children": [{"name": "Sparks", "components": [{"type": "engine::ParticleSystem"}]}]},
            {"name": "Hidden", "active": false, "components": [{"type": "engine::ParticleSystem",
                "fields": {"playOnAwake": false}}]}]}]})");
    const auto button = SystemAt("Button");
    const auto portal = SystemAt("Button/Portal");
    const auto sparks = SystemAt("Button/Portal/Sparks");
    ASSERT_TRUE(button && portal && sparks);
    EXPECT_FALSE(button->isPlaying());
    EXPECT_FALSE(portal->isPlaying());
    EXPECT_TRUE(sparks->isEmitting()) << "plays on awake by default";
    EXPECT_FALSE(portal->loop);
    EXPECT_FLOAT_EQ(portal->duration, 0.8f);
    EXPECT_FLOAT_EQ(portal->startLifetime, 0.25f);

    const auto hidden = engine::SceneObject::Find("Button")->transform().Find("Hidden")->sceneObject().GetComponent<ParticleSystem>();
    // Playing without children starts Portal alone and does not reach up to its parent.
    portal->Play(false);
    EXPECT_FALSE(button->isPlaying());
    // By default Play goes down the hierarchy: it starts Portal as well, but passes over Hidden,
    // whose object is inactive.
    button->Play();
    EXPECT_TRUE(button->isEmitting());
    EXPECT_TRUE(portal->isEmitting());
    EXPECT_FALSE(hidden->isPlaying()) << "a system on an inactive object stays off";

    button->Stop();
    // Stop reaches just as far by default, down to Sparks two levels below, which had been playing
    // since it was loaded.
    for (const auto& system : {button, portal, sparks}) EXPECT_FALSE(system->isEmitting()) << system->name();
    button->Play(false);
    EXPECT_TRUE(button->isEmitting());
    EXPECT_FALSE(portal->isEmitting()) << "without its children";
}

TEST_F(ParticleSystemTest, AOneShotEmitsForItsDurationAndPlaysUntilItsLastParticlesAreGone) {
    const auto system = OneShot();
    system->Play();
    struct Moment {
        float step;
        bool emitting;
        bool playing;
    };
    // The checks fall at 0.5, 0.9, 1.1, 1.5 and 1.7 s. Emission ends at 1.0, but particles live
    // another 0.5 s, so between the two the system is playing without emitting. At 1.7 the last
    // ones are gone.
    for (const Moment& moment : {Moment{0.5f, true, true}, Moment{0.4f, true, true}, Moment{0.2f, false, true},
                                 Moment{0.4f, false, true}, Moment{0.2f, false, false}}) {
        driver.Step(moment.step);
        EXPECT_EQ(system->isEmitting(), moment.emitting) << engine::Time::time();
        EXPECT_EQ(system->isPlaying(), moment.playing) << engine::Time::time();
        EXPECT_EQ(system->isStopped(), !moment.playing);
    }
    system->Play();
    driver.Step(0.3f);
    // The clock had run past the duration, so a time of 0.3 shows that Play on a finished system
    // begins a new cycle.
    EXPECT_FLOAT_EQ(system->time(), 0.3f) << "played again from the start";
}

TEST_F(ParticleSystemTest, ALoopingSystemWrapsItsCycleAndPlayingItAgainDoesNotRestartIt) {
    const auto system = OneShot();
    system->loop = true;
    system->Play();
    driver.Step(0.75f);
    system->Play();
    driver.Step(0.5f);
    EXPECT_TRUE(system->isEmitting());
    // The total is 0.75 + 0.5 = 1.25 s, which wraps to 0.25 in a cycle of 1 s. Had the second Play
    // restarted the system, the time would be 0.5.
    EXPECT_NEAR(system->time(), 0.25f, 1e-5f);
}

TEST_F(ParticleSystemTest, StoppingLetsTheParticlesLiveOnUnlessCleared) {
    for (const auto behavior : {ParticleSystemStopBehavior::StopEmitting, ParticleSystemStopBehavior::StopEmittingAndClear}) {
        const auto system = OneShot();
        system->Play();
        driver.Step(0.1f);
        system->Stop(true, behavior);
        EXPECT_FALSE(system->isEmitting());
        // Particles born in the first 0.1 s outlast a plain stop, so the system still counts as
        // playing; clearing removes them and ends it at once.
        EXPECT_EQ(system->isPlaying(), behavior == ParticleSystemStopBehavior::StopEmitting);
        // A further 0.6 s is longer than the lifetime of 0.5 s, so after this both ways of
        // stopping end the same.
        driver.Step(0.6f);
        EXPECT_FALSE(system->isPlaying());
    }
    const auto idle = OneShot();
    idle->Stop();
    EXPECT_FALSE(idle->isPlaying()) << "stopping a stopped system leaves no particles";
}

TEST_F(ParticleSystemTest, TurningASystemOffClearsItAndTurningItOnPlaysItOnAwake) {
    auto object = engine::SceneObject::Create("Effect");
    const auto system = object->AddComponent<ParticleSystem>();
    EXPECT_TRUE(system->isEmitting());
    // Turning the object off clears the particles too, so the system is not left playing the way a
    // plain stop would leave it.
    object->SetActive(false);
    EXPECT_FALSE(system->isPlaying());
    system->Play();
    EXPECT_FALSE(system->isPlaying()) << "an inactive object's system does not play";
    // The system starts because playOnAwake is on, as it is by default. The Play call made while
    // the object was inactive had no effect.
    object->SetActive(true);
    EXPECT_TRUE(system->isEmitting());

    system->SetEnabled(false);
    EXPECT_FALSE(system->isPlaying());
    // Enabling the component counts as waking as well, so the flag has to be off before
    // SetEnabled(true) for the system to stay silent.
    system->playOnAwake = false;
    system->SetEnabled(true);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, ACopyOfTheObjectGetsASystemWithTheSameSettings) {
    auto system = OneShot();
    // Without this the copy would start by itself on waking, and the check that it is not playing
    // would fail even with all settings copied.
    system->playOnAwake = false;
    const auto copy = engine::Instantiate(system->sceneObject())->GetComponent<ParticleSystem>();
    ASSERT_TRUE(copy);
    // The copy must own a separate system; a handle to the original would pass the checks on the
    // settings.
    EXPECT_NE(copy, system);
    EXPECT_FALSE(copy->loop);
    EXPECT_FALSE(copy->playOnAwake);
    EXPECT_FALSE(copy->isPlaying());
    EXPECT_FLOAT_EQ(copy->duration, 1.0f);
    EXPECT_FLOAT_EQ(copy->startLifetime, 0.5f);
}

}  // namespace
