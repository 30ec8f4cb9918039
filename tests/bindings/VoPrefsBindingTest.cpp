// The dispatch table of a generated binding, on VoPrefs over an in-memory store.

#include "BindingFixture.h"
#include "MemoryPrefs.h"

#include "persistence/cache/SaveCoreCache.h"
#include "persistence/prefs/VoPrefs.h"

#include <string_view>

namespace {

using bindings::MemberKind;

// Tests a generated binding at two levels: the table that describes its members, and the script
// calls dispatched through it. The first test reads the registration records without a script
// environment. The others call VoPrefs from scripts, where the argument count and kinds select a
// native signature or produce an 'invalid arguments' error. They need a save store behind VoPrefs,
// which the fixture supplies and the last test removes on purpose.
class VoPrefsBinding : public bindings_testing::BindingFixture {
protected:
    VoPrefsBinding() { env.Eval("var VoPrefs = native.Ridgefell.VoPrefs;", "setup"); }

    // A member, so each test starts with a store of its own, built before the fixture's
    // constructor body runs.
    bindings_testing::MemoryPrefs prefs;
};

TEST(BindingRecords, KeysKindsAndStaticFlags) {
    // Static members are stored under their name plus '_static' and instance members under the
    // bare name, so both kinds can share a name without clashing. The record's own name has no
    // suffix.
    const bindings::RegisterInfo info = StaticWrap::BindingRegistry::GetVoPrefsBindingInfo();
    EXPECT_FALSE(info.blittableCopy);
    struct Row {
        const char* key;
        const char* name;
        bool isStatic;
        MemberKind kind;
        bool writable;
    };
    // The last column says whether a setter is present, so it is false for methods and the
    // constructor as well as for read-only properties.
    const Row rows[] = {
        {".ctor", "VoPrefs", false, MemberKind::Constructor, false},
        {"UnblockAndDiscardCache", "UnblockAndDiscardCache", false, MemberKind::Method, false},
        {"GetFloat_static", "GetFloat", true, MemberKind::Method, false},
        {"Init_static", "Init", true, MemberKind::Method, false},
        {"savefileVersionPath_static", "savefileVersionPath", true, MemberKind::Property, false},
        {"savefileSqlite_static", "savefileSqlite", true, MemberKind::Property, false},
        {"Password_static", "Password", true, MemberKind::Property, true},
        {"blockSave_static", "blockSave", true, MemberKind::Property, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        // Stops the test on a missing key, because at() below would throw for it.
        ASSERT_EQ(info.members.count(row.key), 1u);
        const bindings::MemberRegisterInfo& member = info.members.at(row.key);
        EXPECT_EQ(member.name, row.name);
        EXPECT_EQ(member.isStatic, row.isStatic);
        EXPECT_EQ(member.kind, row.kind);
        EXPECT_EQ(member.setter != nullptr, row.writable);
    }
    EXPECT_EQ(info.members.at(".ctor").constructor != nullptr, true);
    EXPECT_TRUE(StaticWrap::BindingRegistry::GetVector3BindingInfo().blittableCopy);
}

// Each row evaluates to a text: the answer, or "throws: " + the message.
TEST_F(VoPrefsBinding, DispatchOnCountAndKinds) {
    // The kind in front of the value separates the number 5 from the bigint 5n, which have the
    // same text.
    env.Eval("function run(f) { try { const r = f(); return typeof r + ':' + String(r); }"
             "                  catch (e) { return 'throws: ' + e.message; } }",
             "setup");
    // Stored first for the rows that read f, l and i back. The long is 2^53 + 1, which a double
    // would round, and the closing true gives EvalAs a boolean to return.
    EvalAs<bool>("VoPrefs.SaveFloat('f', 1.5); VoPrefs.SaveLong('l', 9007199254740993n); VoPrefs.SaveInt('i', 7); true");
    struct Row {
        const char* call;
        const char* answer;
    };
    // The rows share one environment and one store, so their order counts: Password is set to 'pw'
    // before the row that tries 5. Writing a read-only property is ignored without an error, while
    // a wrong kind for a writable one throws. The instance method is undefined on the class
    // itself, and calling it on a vector is refused by the receiver check.
    const Row rows[] = {
        {"VoPrefs.GetFloat('missing')", "number:0"},
        {"VoPrefs.GetFloat('missing', 2.5)", "number:2.5"},
        {"VoPrefs.GetFloat('f')", "number:1.5"},
        {"VoPrefs.GetFloat('k', 'x')", "throws: invalid arguments to GetFloat"},
        {"VoPrefs.GetFloat()", "throws: invalid arguments to GetFloat"},
        {"VoPrefs.GetFloat('a', 1, 2)", "throws: invalid arguments to GetFloat"},
        {"VoPrefs.GetLong('k', 5)", "throws: invalid arguments to GetLong"},
        {"VoPrefs.GetLong('k', 5n)", "bigint:5"},
        {"VoPrefs.GetLong('l')", "bigint:9007199254740993"},
        {"VoPrefs.GetInt('i')", "number:7"},
        {"VoPrefs.GetString(null, undefined)", "string:"},
        {"VoPrefs.GetBool('b')", "boolean:false"},
        // One signature only: still checked, never read as the wrong kind.
        {"VoPrefs.SaveInt('a', 'x')", "throws: invalid arguments to SaveInt"},
        {"VoPrefs.SaveInt('a')", "throws: invalid arguments to SaveInt"},
        {"VoPrefs.SaveDateTime('d', {})", "throws: invalid arguments to SaveDateTime"},
        {"VoPrefs.SaveDateTime('d', native.engine.Vector3.one)", "throws: invalid arguments to SaveDateTime"},
        {"VoPrefs.savefileSqlite", "number:3"},
        {"VoPrefs.savefileCache", "number:5"},
        {"VoPrefs.SavefileSqliteName", "string:savefile_sqlite.dat"},
        {"VoPrefs.GetSavefileVersion()", "number:3"},
        {"(VoPrefs.Password = 'pw', VoPrefs.Password)", "string:pw"},
        {"VoPrefs.Password = 5", "throws: invalid arguments to Password"},
        {"(VoPrefs.savefileSqlite = 9, VoPrefs.savefileSqlite)", "number:3"},
        {"new VoPrefs() instanceof Object", "boolean:true"},
        {"VoPrefs.UnblockAndDiscardCache", "undefined:undefined"},
        {"new VoPrefs().UnblockAndDiscardCache.call(native.engine.Vector3.one)",
         "throws: invalid arguments to UnblockAndDiscardCache"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(EvalAs<std::string>(std::string("run(() => ") + row.call + ")"), row.answer) << row.call;
    }
    // The refused assignment of 5 ran after 'pw' was set, so this also shows that it left the
    // native value alone.
    EXPECT_EQ(Ridgefell::VoPrefs::Password, "pw");
}

TEST_F(VoPrefsBinding, DateTimeCrossesAsNativeValueObject) {
    // Only a native DateTime object is accepted here, as the rows above refuse a plain object and
    // a vector. The year is read from the value the store returns, not from d.
    EXPECT_EQ(EvalAs<std::string>("var d = new native.engine.DateTime(2024, 2, 29);"
                                  "VoPrefs.SaveDateTime('d', d); String(VoPrefs.GetDateTime('d').Year())"),
              "2024");
}

TEST_F(VoPrefsBinding, NativeExceptionBecomesScriptExceptionWithPrefixAndStack) {
    // With no store behind VoPrefs the call passes the argument check and fails in native code.
    Ridgefell::VoPrefs::saveCore.reset();
    const std::string message = ErrorOf("VoPrefs.GetInt('k')");
    // Searching backwards from position 0 can match only at the start, so the result 0 means the
    // message begins with the prefix.
    EXPECT_EQ(message.rfind(script::kNativeExceptionPrefix, 0), 0u) << message;
    EXPECT_NE(message.find(",stack:"), std::string::npos);
}

}  // namespace
