// Scene objects, transforms and components in scripts: weak references that never keep a
// destroyed object usable.

#include "BindingFixture.h"

#include "persistence/cloud/SaveFileProcesser.h"
#include "persistence/observable/PersistentData.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace {

// Builds a small scene, a Rider with a Wheel as its child, and drives it from script and from
// native code in turn, so that a change made on one side is read back on the other. The base
// fixture has already built the script environment when this constructor runs, and its `go` lookup
// needs the Rider to exist by then. Script variables live on in the environment, so later
// evaluations in a test build on earlier ones. The tests end in destruction or rejected arguments,
// where a script must get an error or null instead of a stale object.
class EngineObjectBinding : public bindings_testing::BindingFixture {
protected:
    EngineObjectBinding() {
        engine::ResetEngine();
        rider = engine::SceneObject::Create("Rider");
        wheel = engine::SceneObject::Create("Wheel");
        wheel->transform().SetParent(&rider->transform());
        env.Eval("var E = native.engine; var go = E.SceneObject.Find('Rider');", "setup");
    }
    // Runs before the base class releases the environment, so the scene is torn down while script
    // wrappers for it may still exist.
    ~EngineObjectBinding() override { engine::ResetEngine(); }

    engine::Handle<engine::SceneObject> rider;
    engine::Handle<engine::SceneObject> wheel;
};

// The cases form one sequence: the rename to Biker shows up in the parent's name three steps
// later, and `w`, declared by one case, is used by those after it.
TEST_F(EngineObjectBinding, NameActiveTransformAndFind) {
    ExpectTexts({
        {"go.name", "Rider"},
        {"go.name = 'Biker'; go.name + ',' + go.transform.name", "Biker,Biker"},
        {"go.SetActive(false); String(go.activeSelf)", "false"},
        {"go.SetActive(true); String(go.activeInHierarchy)", "true"},
        {"go.transform.position = new E.Vector3(1, 2, 3); String(go.transform.position.z)", "3"},
        {"go.transform.rotation = E.Quaternion.Euler(0, 90, 0); String(Math.round(go.transform.eulerAngles.y))", "90"},
        {"var w = go.transform.Find('Wheel'); w.name + ',' + w.parent.name", "Wheel,Biker"},
        {"String(w.IsChildOf(go.transform)) + ',' + String(go.transform.Find('Missing'))", "true,null"},
        {"String(Math.round(w.position.x))", "1"},
        {"w.SetParent(null); String(w.parent) + ',' + go.transform.childCount", "null,0"},
        {"String(E.SceneObject.Find('Nobody'))", "null"},
    });
    // Both checks read the native object, proving that the script assignments reached it and did
    // not stay on the wrapper. The later rotation leaves the position (1, 2, 3) as it was, so y is
    // still 2.
    EXPECT_EQ(rider->name(), "Biker");
    EXPECT_EQ(rider->transform().position().y, 2.0f);
    // `go` is a scene object where a transform is taken; the wrapper's type is checked, and the
    // error names the method called.
    EXPECT_EQ(ErrorOf("w.IsChildOf(go)"), "invalid arguments to IsChildOf");
    EXPECT_EQ(ErrorOf("new E.SceneObject()"), "native type has no constructor");
}

// The Wheel's transform is fetched before the destruction because afterwards the lookup itself
// would raise. It then shows that destroying the parent also invalidates a child that the script
// reached earlier.
TEST_F(EngineObjectBinding, DestroyedObjectRaisesAndItsHandleTestsFalse) {
    EvalAs<bool>("var held = go.transform; var child = held.Find('Wheel'); true");
    const script::ScriptValue held = env.Eval("go", "test");
    using HandleConvert = script::Convert<engine::Handle<engine::SceneObject>>;
    // The same script value is converted before and after the destruction. Conversion does not
    // raise for a dead object: it yields a handle that tests false, while using a member from
    // script raises.
    EXPECT_TRUE(HandleConvert::From(env.Context(), held.Value()));

    engine::DestroyImmediate(rider);  // frees the whole hierarchy: scripts hold no owner
    EXPECT_FALSE(HandleConvert::From(env.Context(), held.Value()));
    // Covers a property read, a method call, a read through the child and a property write, since
    // each must check that its object is alive.
    for (const char* code : {"held.position", "go.SetActive(true)", "child.name", "go.name = 'x'"}) {
        const std::string message = ErrorOf(code);
        // `rfind(prefix, 0)` can match at position 0 alone, so this asks whether the message
        // starts with the prefix.
        EXPECT_EQ(message.rfind(script::kNativeExceptionPrefix, 0), 0u) << code;
        EXPECT_NE(message.find("was destroyed"), std::string::npos) << code << ": " << message;
    }
}

TEST_F(EngineObjectBinding, ComponentsReachTheirOwnAndTheirBaseMembers) {
    auto processer = rider->AddComponent<Ridgefell::SaveFileProcesser>();
    // Has to follow AddComponent: `Instance` gives the component that exists at the time of the
    // read, and `p` then keeps that one wrapper.
    env.Eval("var p = native.Ridgefell.SaveFileProcesser.Instance;", "test");
    EXPECT_EQ(EvalAs<std::string>("p.maxTimeOffset = 3; p.sceneObject.name + ',' + p.enabled"),
              "Rider,true");
    EXPECT_EQ(processer->maxTimeOffset, 3.0f);
    // A component passes where its base class is taken.
    auto data = wheel->AddComponent<Ridgefell::PersistentData>();
    data->ParentStateName = "Ride";
    const script::ScriptValue wrapped(env.Token(), script::Convert<Ridgefell::PersistentData>::To(env.Context(), *data));
    // Converting to the base class must give a handle to the very same component, so it is
    // compared with `data` and not just tested for being set.
    EXPECT_TRUE(script::Convert<engine::Handle<engine::Component>>::From(env.Context(), wrapped.Value()) == data);
    EXPECT_TRUE(script::Convert<engine::Component>::Fits(env.Context(), wrapped.Value()));

    engine::DestroyImmediate(processer);
    // A fresh read of `Instance` gives null once the component is gone, while the old wrapper `p`
    // still refers to the dead component and raises.
    EXPECT_EQ(EvalAs<std::string>("String(native.Ridgefell.SaveFileProcesser.Instance)"), "null");
    EXPECT_NE(ErrorOf("p.maxTimeOffset").find("was destroyed"), std::string::npos);
}

// The order of cases matters: the Rider must lack the component when null and a count of 1 in the
// hierarchy are expected, and gets its own afterwards. The final count on the Rider is 1, not 2,
// because GetComponents leaves out the Wheel's. GetComponentInParent answers with the Wheel
// itself, so the search begins at the object it is called on.
TEST_F(EngineObjectBinding, ComponentsFoundAndAddedByTheirExposedType) {
    auto data = wheel->AddComponent<Ridgefell::PersistentData>();
    data->ParentStateName = "Ride";
    env.Eval("var R = native.Ridgefell; var wheel = go.transform.Find('Wheel').sceneObject;", "test");
    ExpectTexts({
        {"wheel.GetComponent(R.PersistentData).ParentStateName", "Ride"},
        {"String(go.GetComponent(R.PersistentData))", "null"},
        {"go.GetComponentInChildren(R.PersistentData).sceneObject.name", "Wheel"},
        {"wheel.GetComponentInParent(E.Component).sceneObject.name", "Wheel"},
        {"String(go.GetComponentsInChildren(R.PersistentData, true).length)", "1"},
        {"var added = go.AddComponent(R.PersistentData); added.ParentStateName = 'Shop'; added.sceneObject.name",
         "Rider"},
        {"String(go.GetComponents(R.PersistentData).length)", "1"},
    });
    // ASSERT stops the test here if the component is missing, since the next line dereferences the
    // handle.
    ASSERT_TRUE(rider->GetComponent<Ridgefell::PersistentData>());
    EXPECT_EQ(rider->GetComponent<Ridgefell::PersistentData>()->ParentStateName, "Shop");
    // A type that is no component, an abstract one, and a value that is no type.
    for (const char* code : {"go.GetComponent(E.Vector3)", "go.AddComponent(E.Component)", "go.GetComponent('PersistentData')",
                             "go.GetComponent()", "go.GetComponentInChildren(R.PersistentData, 'yes')"}) {
        // The prefix is compared without the method name because the cases call three different
        // methods.
        EXPECT_EQ(ErrorOf(code).rfind("invalid arguments to ", 0), 0u) << code;
    }
}

}  // namespace
