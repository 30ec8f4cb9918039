/*
 * Covers calls scheduled by method name on a component: single, repeating, cancelled and refused
 * ones. Lamp registers its callable names in the constructor and counts the calls. The tests
 * schedule by name, step the driver, and compare the counters and IsInvoking with what should have
 * come due.
 */
#include "tests/support/EngineFixture.h"

#include "platform/engine/Time.h"

using namespace engine;
using namespace engine_test;

namespace {

class TimedCallTest : public EngineTest {};

class Lamp : public Component {
public:
    Lamp() {
        RegisterMethod("Hide", [this] { ++hides; });
        RegisterMethod("Blink", [this] {
            ++blinks;
            // Cancels the repetition from inside the call it is making, so the scheduler must
            // allow its list to change while it runs.
            if (blinks == 3) CancelInvoke("Blink");
        });
    }
    int hides = 0;
    int blinks = 0;
};

}  // namespace

TEST_F(TimedCallTest, InvokeCallsOnceAfterTheDelayOnScaledTime) {
    auto lamp = SceneObject::Create("lamp")->AddComponent<Lamp>();
    lamp->Invoke("Hide", 0.5f);
    EXPECT_TRUE(lamp->IsInvoking("Hide"));
    // Two frames of 0.5 s at half scale are needed to reach the 0.5 s delay. The later 1 s frame
    // shows that the call is not repeated.
    Time::SetTimeScale(0.5f);
    driver.Step(0.5f);
    EXPECT_EQ(lamp->hides, 0);
    driver.Step(0.5f);
    EXPECT_EQ(lamp->hides, 1);
    EXPECT_FALSE(lamp->IsInvoking("Hide"));
    driver.Step(1.0f);
    EXPECT_EQ(lamp->hides, 1);
}

TEST_F(TimedCallTest, InvokeRepeatingUntilCancelled) {
    auto lamp = SceneObject::Create("lamp")->AddComponent<Lamp>();
    lamp->InvokeRepeating("Blink", 0.1f, 0.2f);
    // Calls fall due at 0.1, 0.3 and 0.5 s, and the frames end at 0.1, 0.2, 0.3, 0.5, 0.7 and 0.9
    // s. The second frame therefore adds no call, and the fourth brings the last one before Blink
    // cancels itself.
    const float frames[] = {0.1f, 0.1f, 0.1f, 0.2f, 0.2f, 0.2f};
    const int expected[] = {1, 1, 2, 3, 3, 3};
    for (int i = 0; i < 6; ++i) {
        driver.Step(frames[i]);
        EXPECT_EQ(lamp->blinks, expected[i]) << "frame " << i;
    }
    EXPECT_FALSE(lamp->IsInvoking("Blink"));
}

TEST_F(TimedCallTest, CancelStopsPendingCallsAndDestroyEndsThem) {
    auto lamp = SceneObject::Create("lamp")->AddComponent<Lamp>();
    lamp->Invoke("Hide", 0.1f);
    lamp->InvokeRepeating("Blink", 0.1f, 0.1f);
    // Without a name, this drops the pending calls of both methods.
    lamp->CancelInvoke();
    EXPECT_FALSE(lamp->IsInvoking("Hide"));
    driver.Step(0.2f);
    EXPECT_EQ(lamp->hides + lamp->blinks, 0);

    lamp->Invoke("Hide", 0.1f);
    DestroyImmediate(lamp);
    driver.Step(0.2f);  // ASan would catch a call into the destroyed lamp
}

TEST_F(TimedCallTest, UnknownNameOrBadRateLogsAnError) {
    auto lamp = SceneObject::Create("lamp")->AddComponent<Lamp>();
    LogCapture capture;
    lamp->Invoke("Explode", 0.0f);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Lamp.Explode couldn't be called"));
    // A repeat rate of zero is refused with an error, and nothing stays scheduled.
    lamp->InvokeRepeating("Blink", 0.0f, 0.0f);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_FALSE(lamp->IsInvoking("Explode"));
    EXPECT_FALSE(lamp->IsInvoking("Blink"));
}
