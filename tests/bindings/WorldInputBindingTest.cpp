// Advert buttons and world-anchored labels as the scripts drive them.

#include "BindingFixture.h"

#include "platform/animation/Animator.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/labels/WorldUIComponentCs.h"
#include "services/adverts/ClickPopCategory.h"
#include "tests/support/ObjectPaths.h"

namespace {

class WorldInputBinding : public bindings_testing::BindingFixture {
protected:
    // R and E become script globals here, and the tests' scripts rely on them as short names for
    // the two namespaces.
    WorldInputBinding() { env.Eval("var R = native.Ridgefell, E = native.engine;", "setup"); }
    ~WorldInputBinding() override { engine::ResetEngine(); }

    // Members are built in the order they are declared and before the constructor's body. Keeping
    // the reset in a member placed ahead of driver means that the frame driver is built on an
    // already reset engine; a reset in the constructor's body would come too late for that.
    struct FreshEngine {
        FreshEngine() { engine::ResetEngine(); }
    } fresh;
    engine::FrameDriver driver;
};

TEST_F(WorldInputBinding, AScriptShowsTheAdvertsProgressOnItsRingAndPressesTheButton) {
    auto root = engine::SceneObject::Create("TruckAdvert");
    auto model = testing_support::AddObjectAt(*root, "Model");
    model->AddComponent<engine::Animator>()->SetStates({"button_up", "button_down"});
    testing_support::AddObjectAt(*model, "loading/pasted__pCube1")->AddComponent<engine::MeshRenderer>();
    auto particles =
        testing_support::AddObjectAt(*model, "Button/OnceButton/GreenPortal (1)")->AddComponent<engine::ParticleSystem>();
    // Emission is stopped and cleared first, so isEmitting can be true at the end only because of
    // what the script called.
    particles->Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    // The button is added last, when its model is complete. The test never assigns circle,
    // clickEffect or anim; the button has to find them in the children built above, so those
    // object paths are part of what is tested.
    const auto button = root->AddComponent<Ridgefell::ClickPopCategory>();

    env.Eval("var button = E.SceneObject.Find('TruckAdvert').GetComponent(R.ClickPopCategory);"
             "button.Category = 'Truck'; button.UpdateProgress(0.4); button.PlayDown();",
             "test");
    // The script's 0.4 is a double, but the material keeps a 32-bit float. Reading it back gives
    // about 0.400000006, so the script must round its own 0.4 with Math.fround before an exact
    // comparison can hold.
    ExpectTexts({{"String(button.circle !== null && button.clickEffect !== null)", "true"},
                 {"button.Category", "Truck"},
                 // The ring's own material and the click particles, read back by the script.
                 {"String(Math.fround(0.4) === button.circle.GetFloat('_Progress'))", "true"},
                 {"String(button.clickEffect.isEmitting)", "true"}});
    EXPECT_FLOAT_EQ(button->circle->GetFloat("_Progress"), 0.4f);
    EXPECT_TRUE(button->anim->GetBool("isIdle"));
    EXPECT_TRUE(particles->isEmitting());
    EXPECT_EQ(button->anim->currentStateName(), "button_down");
}

TEST_F(WorldInputBinding, AScriptSetsALabelUpToRiseOverAPoint) {
    auto label = engine::SceneObject::Create("MoneyLabel")->AddComponent<Ridgefell::WorldUIComponentCs>();
    // followPos is an enumerator, yet the script reaches it as a static member of the component's
    // class. The checks below read the same fields natively.
    env.Eval("var label = E.SceneObject.Find('MoneyLabel').GetComponent(R.WorldUIComponentCs);"
             "label.followType = R.WorldUIComponentCs.followPos; label.targetV3 = new E.Vector3(3, 0, 4);"
             "label.SetTranslationIncrementExtra('MoneyUI'); label.SetOpenDuration(0.5); label.PlayOpenAnim();",
             "test");
    ExpectTexts({{"String(label.OpenDuration())", "0.5"},
                 {"R.WorldUIComponentCs.ScaleNormalCamSize() + ',' + R.WorldUIComponentCs.ScaleMaxCamSize()", "18,30"}});
    EXPECT_EQ(label->followType, Ridgefell::WorldUIComponentCs::followPos);
    EXPECT_EQ(label->targetV3, engine::Vector3(3, 0, 4));
    // The name 'MoneyUI' has selected a function of progress; at progress 1 it lifts the label by
    // 2 along y.
    EXPECT_FLOAT_EQ(label->translationIncrementExtra(1.0f).y, 2.0f) << "the money rise path";
    EXPECT_LT(label->OpenBegin, 1000.0f) << "the open animation started";

    // A name that matches no known path is no script error: it is reported as a warning that
    // quotes the name.
    env.Eval("label.SetTranslationIncrementExtra('Sparkle')", "test");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "未知 WorldUI Type: Sparkle"));
}

}  // namespace
