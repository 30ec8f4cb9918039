// Value kinds of generated members: bytes as Uint8Array, narrow integers, one-unit characters,
// UTF-16 texts, optional values, text constants and list arguments.

#include "BindingFixture.h"
#include "MemoryPrefs.h"

#include "foundations/crypto/Base64.h"
#include "foundations/crypto/VoCrypto.h"
#include "persistence/cache/SaveCoreCache.h"
#include "persistence/json/SaveCoreJson.h"
#include "persistence/observable/TypedObservableProperties.h"
#include "persistence/prefs/VoPrefs.h"
#include "platform/engine/Application.h"
#include "startup/procedures/DebugConfig.h"
#include "tests/support/TempFolder.h"

#include <memory>
#include <string>

namespace {

using Vostra::Bytes;
using Vostra::VoCrypto;

// Compares what scripts see of particular value kinds with what the native functions give
// directly. Native bytes are written into script source as comma-separated numbers, and the
// expression is evaluated through a script helper that returns its kind and its text in one
// string. Refused arguments come back through the same string as 'throws:' and the message, so one
// table can hold results and errors. Expected ciphers and digests are computed by the native
// calls, not written out.
std::string Joined(const Bytes& bytes) {
    std::string list;
    for (std::uint8_t byte : bytes) list += (list.empty() ? "" : ",") + std::to_string(byte);
    return list;
}

// Bytes 1 and 255 become the source text Uint8Array.of(1,255), and an empty list becomes
// Uint8Array.of().
std::string ScriptBytes(const Bytes& bytes) { return "Uint8Array.of(" + Joined(bytes) + ")"; }

class ValueKinds : public bindings_testing::BindingFixture {
protected:
    ValueKinds() {
        // Typed arrays are tested first because typeof calls them 'object'. Their String form is
        // the numbers joined by commas, which matches the native joining. The kind prefix keeps
        // the number 5 apart from the text '5'.
        env.Eval("var R = native.Ridgefell, E = native.engine, VoCrypto = native.Vostra.VoCrypto;"
                 "function run(f) { try { const r = f(); return (r instanceof Uint8Array ? 'bytes' : typeof r) + ':' +"
                 "                         String(r); }"
                 "                  catch (e) { return 'throws: ' + e.message; } }",
                 "setup");
    }
    // Wrapping the expression in an arrow function delays it until run's try block is active. It
    // has to be a single expression, so rows that need statements use a function called on the
    // spot.
    std::string Run(const std::string& expression) { return EvalAs<std::string>("run(() => " + expression + ")"); }

    struct Row {
        std::string expression;
        std::string answer;
    };
    void ExpectRows(std::initializer_list<Row> rows) {
        for (const Row& row : rows) EXPECT_EQ(Run(row.expression), row.answer) << row.expression;
    }
};

TEST_F(ValueKinds, BytesPickTheByteOverloads) {
    // The values include both sides of 127 and 128, where signed and unsigned bytes part. In the
    // wrapping row 256 becomes 0, 257 becomes 1, -254 becomes 2, 128.5 is cut to 128 and -1
    // becomes 255, which gives this same list.
    const Bytes bytes{0, 1, 2, 127, 128, 255};
    const std::string md5 = VoCrypto::MD5(bytes);
    ExpectRows({
        {"VoCrypto.MD5(" + ScriptBytes(bytes) + ")", "string:" + md5},
        // Plain arrays of numbers too, each number taken modulo 256.
        {"VoCrypto.MD5([0, 1, 2, 127, 128, 255])", "string:" + md5},
        {"VoCrypto.MD5([256, 257, -254, 127, 128.5, -1])", "string:" + md5},
        // A view into a larger buffer gives its own bytes only.
        {"VoCrypto.MD5(Uint8Array.of(9, 0, 1, 2, 127, 128, 255, 9).subarray(1, 7))", "string:" + md5},
        {"VoCrypto.MD5(new Uint8Array(0))", "string:" + VoCrypto::MD5(Bytes{})},
        // A text picks the text overload; other typed arrays are not bytes.
        {"VoCrypto.MD5('abc') === VoCrypto.MD5(Uint8Array.of(97, 98, 99))", "boolean:true"},
        {"VoCrypto.MD5(Int8Array.of(1))", "throws: invalid arguments to MD5"},
        {"VoCrypto.EncryptByAES(" + ScriptBytes(bytes) + ", 'pw')", "string:" + VoCrypto::EncryptByAES(bytes, "pw")},
    });
    // The byte form of the decryption takes raw cipher bytes, the text form Base64.
    const Bytes raw = Vostra::Base64::Decode(VoCrypto::EncryptByAES(Vostra::ToBytes("trail"), "pw"));
    // Trailing zero characters are removed before the comparison, so the check covers the text and
    // not any zero padding behind it.
    EXPECT_EQ(Run("VoCrypto.DecryptByAES(" + ScriptBytes(raw) + ", 'pw').replace(/\\0+$/, '')"), "string:trail");
}

TEST_F(ValueKinds, BytesComeBackAsUint8Array) {
    // The key repeats over the data: 1, 2, 3 with key 255 give 254, 253, 252, and with key 1, 2
    // they give 0, 0 and 3 xor 1 = 2. The second row reads the reference, which held a plain array
    // and now holds a Uint8Array.
    ExpectRows({
        {"VoCrypto.XOR({ value: Uint8Array.of(1, 2, 3) }, Uint8Array.of(255))", "bytes:254,253,252"},
        {"(() => { const ref = { value: [1, 2, 3] }; VoCrypto.XOR(ref, [1, 2]); return ref.value; })()",
         "bytes:0,0,2"},
        {"new R.SaveCoreCache().GetMagicHead()", "bytes:" + Joined(Ridgefell::SaveCoreCache().GetMagicHead())},
    });
    // An empty key has the right kind and passes the argument check, so the error comes from the
    // native function and carries the native prefix.
    EXPECT_NE(ErrorOf("VoCrypto.XOR({ value: Uint8Array.of(1) }, new Uint8Array(0))").find("NativeException: "),
              std::string::npos);
}

TEST_F(ValueKinds, SaveFileRawBytesAreTheStoresFileImage) {
    testing_support::TempFolder folder;
    engine::ApplicationInfo info;
    // The path is pointed at the temporary folder before the store is initialised.
    info.persistentDataPath = folder.path().string();
    engine::Application::Configure(info);
    auto store = std::make_shared<Ridgefell::SaveCoreJson>();
    store->Init("save.json", "");
    // The saved text is one character of three UTF-8 bytes, so the image also holds bytes above
    // 127.
    store->SaveString("name", "\xE5\xB1\xB1");
    Ridgefell::VoPrefs::saveCore = store;
    const Bytes image = store->GetSaveDataRaw();
    ExpectRows({
        {"R.VoPrefs.GetSaveFileRawBytes()", "bytes:" + Joined(image)},
        {"R.VoPrefs.GetSaveFileRawBytes('')", "bytes:" + Joined(image)},
    });
    // The store pointer is static and would otherwise keep this test's store alive for later
    // tests.
    Ridgefell::VoPrefs::saveCore.reset();
}

TEST_F(ValueKinds, NarrowIntegersAndCharacters) {
    // 70000 - 65536 = 4464, and for a colour channel 300 - 256 = 44 while -1 becomes 255. The
    // unpaired surrogate 0xD800 is compared by its code, 55296, since it has no valid UTF-8 form
    // to return as text.
    ExpectRows({
        {"VoCrypto.DecryptShort(VoCrypto.EncryptShort(-2))", "number:-2"},
        // Numbers beyond the width wrap as typed arrays store them.
        {"VoCrypto.EncryptShort(70000)", "string:" + VoCrypto::EncryptShort(static_cast<std::int16_t>(4464))},
        {"VoCrypto.EncryptShort('1')", "throws: invalid arguments to EncryptShort"},
        {"VoCrypto.EncryptChar('Z')", "string:" + VoCrypto::EncryptChar(u'Z')},
        {"VoCrypto.DecryptChar(VoCrypto.EncryptChar('\\u5c71'))", "string:\xE5\xB1\xB1"},
        {"VoCrypto.DecryptChar(VoCrypto.EncryptChar('\\uD800')).charCodeAt(0)", "number:55296"},
        {"VoCrypto.EncryptChar('ab')", "throws: invalid arguments to EncryptChar"},
        {"VoCrypto.EncryptChar(65)", "throws: invalid arguments to EncryptChar"},
        // Colour channels are bytes.
        {"(() => { const c = new E.Color32(10, 20, 30, 40); return [c.r, c.g, c.b, c.a].join(); })()",
         "string:10,20,30,40"},
        {"(() => { const c = new E.Color32(0, 0, 0, 0); c.r = 300; c.a = -1; return [c.r, c.a].join(); })()",
         "string:44,255"},
        {"(() => { const c = new E.Color32(0, 0, 0, 0); c.g = 'x'; })()", "throws: invalid arguments to g"},
    });
}

// UTF-16 texts cross as code units, so even an unpaired surrogate survives.
TEST_F(ValueKinds, Utf16TextsKeepEveryCodeUnit) {
    // ReverseChars swaps neighbours in pairs, so 'abcd' becomes 'badc' and not 'dcba'. The
    // surrogate row compares inside the script and returns only a boolean, so the text need not
    // pass through UTF-8.
    ExpectRows({
        {"(() => { const ref = { value: 'abcd' }; VoCrypto.ReverseChars(ref); return ref.value; })()", "string:badc"},
        {"(() => { const ref = { value: '\\uD800x' }; VoCrypto.ReverseChars(ref); return ref.value === 'x\\uD800'; })()",
         "boolean:true"},
    });
}

TEST_F(ValueKinds, OptionalValuesAreNullWhenEmpty) {
    // The observer below receives a text that may be empty, a callback shape this test registers
    // for itself.
    env.RegisterAction<Ridgefell::NullableText>();
    // The property starts at 'a', and adding the observer reports nothing. Setting null is heard,
    // undefined counts as the same empty value and is not heard again, and 'b' is heard.
    ExpectRows({
        {"R.StringObservableProperty.DefaultValue()", "string:"},
        {"R.StringObservableProperty.Create(null).Value()", "object:null"},
        {"(() => { const p = R.StringObservableProperty.Create('a'), heard = [];"
         "         p.AddObserver(v => heard.push(v)); p.Value(null); p.Value(undefined); p.Value('b');"
         "         return JSON.stringify(heard); })()",
         "string:[null,\"b\"]"},
        {"R.DebugConfig.CountryCode", "object:null"},
        {"R.StringObservableProperty.Create(5)", "throws: invalid arguments to Create"},
    });
    // The country code is static. The row above reads it while still empty, and the last
    // assignment leaves it empty again.
    env.Eval("R.DebugConfig.CountryCode = 'NZ'", "set");
    EXPECT_EQ(Ridgefell::DebugConfig::CountryCode, std::optional<std::string>("NZ"));
    env.Eval("R.DebugConfig.CountryCode = null", "set");
    EXPECT_EQ(Ridgefell::DebugConfig::CountryCode, std::nullopt);
}

TEST_F(ValueKinds, TextConstantsAreReadOnly) {
    // The comma expression assigns first and then reads. The assignment is ignored without an
    // error, as a throw would show in the answer. The {0} placeholder arrives unformatted.
    ExpectRows({
        {"R.Constant.Layer.DefaultLayerName", "string:Default"},
        {"(R.Constant.Layer.UILayerName = 'x', R.Constant.Layer.UILayerName)", "string:UI"},
        {"R.Constant.Setting.SoundGroupMuted", "string:Setting.{0}Muted"},
    });
}

TEST_F(ValueKinds, ListArgumentsAreArrays) {
    // The limit is tested on both sides, 32 items passing and 33 refused. An empty list gives 0,
    // and two plain numbers still pick the overload without a list.
    ExpectRows({
        {"E.Mathf.Min([3, 1.5, 2])", "number:1.5"},
        {"E.Mathf.Max([])", "number:0"},
        {"E.Mathf.Max(Array(32).fill(7))", "number:7"},
        {"E.Mathf.Max(Array(33).fill(7))", "throws: a list argument takes at most 32 items"},
        {"E.Mathf.Min(4, 2)", "number:2"},
    });
}

}  // namespace
