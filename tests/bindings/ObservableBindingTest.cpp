// The observable and persistent properties, whose members come from their class templates.

#include "BindingFixture.h"
#include "MemoryPrefs.h"

#include "persistence/observable/PersistentProperty.h"

namespace {

// Exercises typed properties from scripts: creation, observers, lookup by name, storage under a
// key and comparison of values. Properties created with a name and true can be reached through
// static functions, so a script and native code see the same value. That registry is static and
// outlives a test, which is why the destructor empties it. Persistent properties go through the
// in-memory store held as a member.
class ObservableBinding : public bindings_testing::BindingFixture {
protected:
    ObservableBinding() {
        env.RegisterAction<int>();
        env.Eval("var R = native.Ridgefell; var V3 = native.engine.Vector3;", "setup");
    }
    ~ObservableBinding() override { Ridgefell::IntObservableProperty::UnregisterAll(); }

    bindings_testing::MemoryPrefs prefs;
};

TEST_F(ObservableBinding, TypedPropertiesNotifyTheirScriptObservers) {
    // The rows build on each other. Setting 7 twice notifies once, because the second call changes
    // nothing. The static SetValue(9) reaches the same observer, while the 1 set after
    // RemoveObserver is not heard, so the list ends as 7,9.
    ExpectTexts({
        {"var p = R.IntObservableProperty.Create(5, 'coins', true); String(p.Value())", "5"},
        {"var heard = []; var id = p.AddObserver(v => heard.push(v)); p.Value(7); p.Value(7); heard.join()", "7"},
        {"String(R.IntObservableProperty.GetValue('coins')) + ',' + R.IntObservableProperty.SetValue('coins', 9)",
         "7,true"},
        {"p.RemoveObserver(id); p.Value(1); heard.join() + ',' + p.Name", "7,9,coins"},
        {"typeof R.LongObservableProperty.Create(5n).Value()", "bigint"},
        {"String(R.Vector3ObservableProperty.Create(V3.one).Value().z)", "1"},
        {"String(R.BoolObservableProperty.DefaultValue())", "false"},
    });
    // The property still took the last value, 1, although no observer was left to hear it.
    EXPECT_EQ(Ridgefell::IntObservableProperty::GetValue("coins"), 1);
    EXPECT_EQ(ErrorOf("R.IntObservableProperty.Create('five')"), "invalid arguments to Create");
}

TEST_F(ObservableBinding, PersistentPropertiesReadAndWriteTheirKey) {
    Ridgefell::VoPrefs::SaveInt("level", 4);
    // A stored value wins over the default given to Create, so 'level' starts at 4 and not at 1. A
    // key without a stored value answers the default, 2.5.
    ExpectTexts({
        {"var level = R.IntPersistentProperty.Create('level', 1); String(level.Value())", "4"},
        {"level.Value(6); String(R.VoPrefs.GetInt('level'))", "6"},
        {"String(R.DoublePersistentProperty.Create('missing', 2.5).Value())", "2.5"},
    });
}

TEST_F(ObservableBinding, ChangeEventClassesAreNestedInTheirProperty) {
    // The first listener is removed before Invoke, so only the second one collects 3 and 4.
    ExpectTexts({
        {"var e = new R.IntObservableProperty.IntValueChangeEvent(); e.AddListener(v => 0); String(e.listenerCount)",
         "1"},
        {"e.RemoveAllListeners(); String(e.listenerCount)", "0"},
        {"var got = []; e.AddListener(v => got.push(v)); e.Invoke(3); e.Invoke(4); got.join()", "3,4"},
    });
    // Arguments are checked by count and by type: the text '3' is refused, not converted to a
    // number.
    EXPECT_EQ(ErrorOf("e.Invoke()"), "invalid arguments to Invoke");
    EXPECT_EQ(ErrorOf("e.Invoke('3')"), "invalid arguments to Invoke");
}

TEST_F(ObservableBinding, ScriptsConstructPropertiesWithUpToThreeArguments) {
    // The name alone does not register a property: 'lives' passes true as third argument and is
    // found, while 'local' leaves it out and is not. Without arguments the value is 0 and the name
    // is empty.
    ExpectTexts({
        {"var lives = new R.IntObservableProperty(3, 'lives', true); lives.Value() + ',' + lives.Name", "3,lives"},
        {"String(R.IntObservableProperty.IsRegistered('lives'))", "true"},
        {"String(new R.IntObservableProperty(2, 'local').Value()) + R.IntObservableProperty.IsRegistered('local')",
         "2false"},
        {"var none = new R.FloatObservableProperty(); none.Value() + ',' + JSON.stringify(none.Name)", "0,\"\""},
        {"String(new R.Vector3ObservableProperty(V3.one).Value().y)", "1"},
        {"var saved = new R.IntPersistentProperty('saved', 8); String(saved.Value())", "8"},
    });
    EXPECT_EQ(Ridgefell::IntObservableProperty::GetValue("lives"), 3);
    EXPECT_EQ(ErrorOf("new R.IntObservableProperty('three')"), "invalid arguments to IntObservableProperty");
}

TEST_F(ObservableBinding, EngineValuePropertiesAnswerTheirComparer) {
    // Values in separate objects count as equal when their components are, and equal values must
    // give equal hash codes.
    ExpectTexts({
        {"var cmp = new R.Vector3ObservableProperty().equalityComparer;"
         "String(cmp.Equals(new V3(1, 2, 3), new V3(1, 2, 3))) + String(cmp.Equals(V3.one, V3.zero))",
         "truefalse"},
        {"String(cmp.GetHashCode(V3.one) === cmp.GetHashCode(new V3(1, 1, 1)))", "true"},
        {"var nan = new V3(NaN, 0, 0); String(cmp.Equals(nan, nan))", "true"},  // unlike ===
        {"var b = new native.engine.Bounds(V3.zero, V3.one); var bc = new R.BoundsObservableProperty().equalityComparer;"
         "String(bc.Equals(b, b))",
         "true"},
    });
}

}  // namespace
