// Large values crossing generated bindings, each next to the bare runtime calls that move the
// same data in the same run:
// - bytes in: VoCrypto.MD5(1 MiB Uint8Array) beside a bare copy out of the Uint8Array (and the
//   digest alone, the member's own work);
// - bytes out: VoPrefs.GetSaveFileRawBytes() answering a 1 MiB image beside a bare copy into a
//   new Uint8Array;
// - text in and out: VoPrefs.SaveString / GetString of a 1 MB text (ASCII, or CJK at three bytes
//   a character) over the in-memory store, beside a bare read / creation of the same text
//   through the runtime's UTF-16 API.
// Reported as time per call.

#include "StaticWrap/BindingRegistry.h"
#include "foundations/crypto/VoCrypto.h"
#include "persistence/cache/SaveCoreCache.h"
#include "persistence/prefs/VoPrefs.h"
#include "platform/engine/Log.h"
#include "platform/script/Convert.h"
#include "platform/script/ScriptEnv.h"
#include "platform/script/Utf16Text.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Binary data is 1 MiB (1,048,576 bytes) but text is a decimal megabyte, so compare bytes and text
// by throughput rather than by time per call.
constexpr std::size_t kBytes = 1 << 20;
constexpr std::size_t kTextBytes = 1000000;

using Bytes = std::vector<std::uint8_t>;

Bytes MakeBytes() {
    Bytes bytes(kBytes);
    // The cast keeps the low eight bits, so the pattern is the same in every run: 7, 38, 69 and so
    // on, with index 9 giving 286 - 256 = 30.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + 7);
    return bytes;
}

// 1 MB of UTF-8: lines of ASCII, or of CJK characters.
std::string MakeText(bool cjk) {
    const std::string line = cjk ? "\xE5\xB1\xB1\xE9\x81\x93\xE4\xB8\x8A\xE7\x9A\x84\xE8\x87\xAA\xE8\xA1\x8C\xE8\xBD\xA6"
                                 : "{\"rider\":\"Ada\",\"trail\":\"North ridge\",\"time\":93.25},";
    std::string text;
    while (text.size() + line.size() <= kTextBytes) text += line;
    // Only whole lines are added above, so no multi-byte character is ever cut; spaces make up the
    // exact size. The 21-byte CJK line fits 47,619 times (999,999 bytes) and one space follows.
    text.append(kTextBytes - text.size(), ' ');
    return text;
}

// The save store of the benchmark: its file image is a fixed 1 MiB.
class ImageStore : public Ridgefell::SaveCoreCache {
public:
    // Answers from memory, so no file access enters the figure for bytes out.
    Ridgefell::SaveBytes GetSaveDataRaw() override { return image; }
    Ridgefell::SaveBytes image = MakeBytes();
};

// Reports every file as absent, so the setup script's require('native') has to be met by what the
// environment itself registers.
struct NoModules : script::ModuleLoader {
    bool FileExists(const std::string&) override { return false; }
    std::string ReadFile(const std::string&, std::string&) override { return {}; }
};

// What the bare callbacks read into and make from.
struct BareData {
    Bytes bytes = MakeBytes();
    // The receiving buffers stay alive between calls, so after the first call a read reuses their
    // capacity and the figure is that of the copy, not of an allocation.
    Bytes received;
    std::u16string units;
    std::u16string receivedUnits;
};
// The runtime's callback signature has no slot for user data, so the callbacks reach their data
// through this pointer. It aims into the living Fixture, which means that only one Fixture may
// exist at a time.
BareData* bare = nullptr;

JSValueRef BareReadBytes(JSContextRef ctx, JSObjectRef, JSObjectRef, size_t, const JSValueRef argv[], JSValueRef*) {
    JSObjectRef array = JSValueToObject(ctx, argv[0], nullptr);
    const auto* data = static_cast<const std::uint8_t*>(JSObjectGetTypedArrayBytesPtr(ctx, array, nullptr));
    // The pointer leads into the script array's own storage, so the data is copied out before
    // control returns to the script.
    bare->received.assign(data, data + JSObjectGetTypedArrayByteLength(ctx, array, nullptr));
    return JSValueMakeUndefined(ctx);
}

JSValueRef BareMakeBytes(JSContextRef ctx, JSObjectRef, JSObjectRef, size_t, const JSValueRef[], JSValueRef*) {
    // Each call makes a new array, which the script engine's garbage collector owns; its
    // allocation is part of the measured cost.
    JSObjectRef array = JSObjectMakeTypedArray(ctx, kJSTypedArrayTypeUint8Array, bare->bytes.size(), nullptr);
    std::memcpy(JSObjectGetTypedArrayBytesPtr(ctx, array, nullptr), bare->bytes.data(), bare->bytes.size());
    return array;
}

JSValueRef BareReadText(JSContextRef ctx, JSObjectRef, JSObjectRef, size_t, const JSValueRef argv[], JSValueRef*) {
    JSStringRef text = JSValueToStringCopy(ctx, argv[0], nullptr);
    const auto* units = reinterpret_cast<const char16_t*>(JSStringGetCharactersPtr(text));
    // The length counts UTF-16 units, not bytes, which is what assign expects for char16_t.
    bare->receivedUnits.assign(units, JSStringGetLength(text));
    // JSValueToStringCopy hands over a reference that the caller must release; without this each
    // iteration would leak one.
    JSStringRelease(text);
    return JSValueMakeUndefined(ctx);
}

JSValueRef BareMakeText(JSContextRef ctx, JSObjectRef, JSObjectRef, size_t, const JSValueRef[], JSValueRef*) {
    JSStringRef text =
        JSStringCreateWithCharacters(reinterpret_cast<const JSChar*>(bare->units.data()), bare->units.size());
    JSValueRef value = JSValueMakeString(ctx, text);
    // The script value holds the string by itself, so the reference from the creation can go.
    JSStringRelease(text);
    return value;
}

class Fixture {
public:
    explicit Fixture(bool cjk) : env_(std::make_shared<NoModules>(), -1) {
        engine::Log::SetEcho(false);
        env_.AddModuleSupport();
        StaticWrap::BindingRegistry::AddRegisterInfoGetters(env_);
        auto store = std::make_shared<ImageStore>();
        store->Init("", "");
        Ridgefell::VoPrefs::saveCore = store;
        const std::string text = MakeText(cjk);
        // Stored ahead of the run because the GetString benchmark never saves anything itself.
        Ridgefell::VoPrefs::SaveString("text", text);
        // Converted from the same text, so the bare callbacks move the same content as the
        // generated binding.
        data_.units = script::Utf8ToUtf16(text);
        // Must be set, with the units filled, before the setup script below, which calls
        // bareMakeBytes and bareMakeText at once.
        bare = &data_;

        JSContextRef ctx = env_.Context();
        const struct {
            const char* name;
            JSObjectCallAsFunctionCallback callback;
        } functions[] = {{"bareReadBytes", BareReadBytes},
                         {"bareMakeBytes", BareMakeBytes},
                         {"bareReadText", BareReadText},
                         {"bareMakeText", BareMakeText}};
        for (const auto& f : functions) {
            script::JsString name(f.name);
            JSObjectSetProperty(ctx, JSContextGetGlobalObject(ctx), name.get(),
                                JSObjectMakeFunctionWithCallback(ctx, name.get(), f.callback), 0, nullptr);
        }
        // The inputs become script globals here, so the measured expressions only refer to them
        // and do not pay for making them.
        env_.Eval("var native = require('native'); var VoPrefs = native.Ridgefell.VoPrefs;"
                  "var VoCrypto = native.Vostra.VoCrypto; var bytes = bareMakeBytes(); var text = bareMakeText();",
                  "setup");
    }
    ~Fixture() {
        // The environment goes first, while the store and the bare data that its functions use are
        // still in place. Both saveCore and the bare pointer are global and would otherwise
        // outlast this fixture.
        env_.Dispose();
        Ridgefell::VoPrefs::saveCore.reset();
        bare = nullptr;
    }

    script::Delegate Call(const char* expression) {
        // Wraps the expression in a function that is evaluated once, so the loop pays for a call
        // and not for parsing. "bareMakeBytes()" becomes (function () { return bareMakeBytes();
        // }), and the outer parentheses make the function itself the result.
        return env_.Eval(std::string("(function () { return ") + expression + "; })", "call").As<script::Delegate>();
    }

private:
    script::ScriptEnv env_;
    BareData data_;
};

void Run(benchmark::State& state, const char* expression, std::size_t bytes, bool cjk = false) {
    Fixture fixture(cjk);
    // Declared after the fixture, so the delegate is released before the environment is disposed
    // of.
    const script::Delegate call = fixture.Call(expression);
    for (auto _ : state) call.Call();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// Text benchmarks: argument 0 the ASCII text, 1 the CJK text.
void RunText(benchmark::State& state, const char* expression) {
    // Throughput counts UTF-8 bytes for both texts, though the runtime sees different lengths: the
    // ASCII text is 1,000,000 UTF-16 units, the CJK text 333,334.
    Run(state, expression, kTextBytes, state.range(0) == 1);
    state.SetLabel(state.range(0) == 1 ? "CJK" : "ASCII");
}

void BytesInGenerated(benchmark::State& state) { Run(state, "VoCrypto.MD5(bytes)", kBytes); }
void BytesInBareCopy(benchmark::State& state) { Run(state, "bareReadBytes(bytes)", kBytes); }
// Runs without a script environment. Taking this and the bare copy away from the generated call's
// time leaves roughly what the binding adds.
void BytesInDigestAlone(benchmark::State& state) {
    const Bytes bytes = MakeBytes();
    for (auto _ : state) benchmark::DoNotOptimize(Vostra::VoCrypto::MD5(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
}
void BytesOutGenerated(benchmark::State& state) { Run(state, "VoPrefs.GetSaveFileRawBytes()", kBytes); }
void BytesOutBareCopy(benchmark::State& state) { Run(state, "bareMakeBytes()", kBytes); }
// Every round saves the same text under the same key, so the number of entries does not grow.
void TextInGenerated(benchmark::State& state) { RunText(state, "VoPrefs.SaveString('text', text)"); }
void TextInBare(benchmark::State& state) { RunText(state, "bareReadText(text)"); }
void TextOutGenerated(benchmark::State& state) { RunText(state, "VoPrefs.GetString('text')"); }
void TextOutBare(benchmark::State& state) { RunText(state, "bareMakeText()"); }

BENCHMARK(BytesInGenerated)->Unit(benchmark::kMicrosecond);
BENCHMARK(BytesInBareCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BytesInDigestAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BytesOutGenerated)->Unit(benchmark::kMicrosecond);
BENCHMARK(BytesOutBareCopy)->Unit(benchmark::kMicrosecond);
// The argument reaches RunText as range(0): 0 runs the ASCII text, 1 the CJK text.
BENCHMARK(TextInGenerated)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextInBare)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextOutGenerated)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextOutBare)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
