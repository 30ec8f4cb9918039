/*
 * Implements require(): a call enters at CallRequire, which reads the calling module's index from
 * the function object and passes it to Require(). That answers the native root, or resolves the
 * name to an id and gives the exports from the cache or from Load(). modules_ holds the records by
 * index and byId_ maps ids to those indexes, so a record may be emptied but must not be moved or
 * removed. Install() makes the require function of the top level.
 */
#include "platform/script/ModuleSystem.h"

#include "platform/script/NativeHandle.h"
#include "platform/script/ScriptEnv.h"
#include "platform/script/ScriptException.h"
#include "platform/script/WrappedSources.h"
#include "platform/script/SourceCheck.h"

#include <utility>

namespace script {
namespace {

// A require function carries the index of its module (+1) in its private slot.
JSValueRef CallRequire(JSContextRef ctx, JSObjectRef function, JSObjectRef, size_t argc, const JSValueRef argv[],
                       JSValueRef* exception) {
    ScriptEnv* env = ScriptEnv::Of(ctx);
    if (!env || !env->Modules()) return ThrowError(ctx, "module support is not installed", exception);
    if (argc < 1 || !JSValueIsString(ctx, argv[0])) return ThrowError(ctx, "require expects a module name", exception);
    return env->Modules()->Require(UnpackHandle(JSObjectGetPrivate(function)).id - 1, ValueToUtf8(ctx, argv[0]),
                                   exception);
}

std::string DirectoryOf(const std::string& id) {
    const auto slash = id.rfind('/');
    return slash == std::string::npos ? std::string() : id.substr(0, slash);
}

// Joins `relative` ("./a", "../b/c") to `directory`; empty when it climbs above the root.
std::string Join(const std::string& directory, const std::string& relative) {
    // The parts act as a stack: for "ui/panels" and "../b/c", "panels" is popped and the result is
    // "ui/b/c".
    std::vector<std::string> parts;
    auto push = [&parts](const std::string& path) {
        std::size_t start = 0;
        // An empty path or a trailing slash gives one empty part, which is skipped below.
        while (start <= path.size()) {
            const auto end = std::min(path.find('/', start), path.size());
            const std::string part = path.substr(start, end - start);
            if (part == "..") {
                // With nothing left to pop, the path climbs out of the root, and Join answers an
                // empty name.
                if (parts.empty()) return false;
                parts.pop_back();
            } else if (!part.empty() && part != ".") {
                parts.push_back(part);
            }
            start = end + 1;
        }
        return true;
    };
    if (!push(directory) || !push(relative)) return {};
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : "/") + part;
    return joined;
}

void SetMember(JSContextRef ctx, JSObjectRef object, const char* name, JSValueRef value) {
    JSObjectSetProperty(ctx, object, JsString(name).get(), value, kJSPropertyAttributeNone, nullptr);
}

}  // namespace

ModuleSystem::ModuleSystem(std::shared_ptr<const EnvironmentToken> env, std::shared_ptr<ModuleLoader> loader,
                           ScriptValue nativeRoot)
    : env_(std::move(env)), loader_(std::move(loader)), nativeRoot_(std::move(nativeRoot)) {
    JSClassDefinition definition = kJSClassDefinitionEmpty;
    definition.className = "require";
    definition.callAsFunction = CallRequire;
    requireClass_ = JSClassCreate(&definition);
    // Index 0 has an empty id, so "./a" required from the top level resolves to "a".
    modules_.push_back(Module{"", ScriptValue()});
}

ModuleSystem::~ModuleSystem() { JSClassRelease(requireClass_); }

void ModuleSystem::Install() {
    JSContextRef ctx = env_->context;
    SetMember(ctx, JSContextGetGlobalObject(ctx), "require", MakeRequire(0));
}

JSObjectRef ModuleSystem::MakeRequire(std::uint32_t moduleIndex) const {
    return JSObjectMake(env_->context, requireClass_, PackHandle(NativeHandle{moduleIndex + 1, 0}));
}

std::string ModuleSystem::Resolve(const std::string& callerId, const std::string& name) const {
    const bool relative = name.rfind("./", 0) == 0 || name.rfind("../", 0) == 0;
    // Bare names are normalised too, so that no ".." leaves the root they name.
    const std::string id = Join(relative ? DirectoryOf(callerId) : std::string(), name);
    if (id.empty()) return {};
    if (loader_ && loader_->FileExists(id)) return id;
    // For "ui/panel" the second try is "ui/panel.js"; a name that already ends in ".js" gets no
    // second try.
    const bool hasExtension = id.size() > 3 && id.compare(id.size() - 3, 3, ".js") == 0;
    if (!hasExtension && loader_ && loader_->FileExists(id + ".js")) return id + ".js";
    return {};
}

JSValueRef ModuleSystem::Require(std::uint32_t caller, const std::string& name, JSValueRef* exception) {
    JSContextRef ctx = env_->context;
    // Answered before resolving, so these two names need no loader and cannot be taken over by a
    // file.
    if (name == kNativeModuleShortName || name == kNativeModule) return nativeRoot_.Value();
    const std::string callerId = caller < modules_.size() ? modules_[caller].id : std::string();
    const std::string id = Resolve(callerId, name);
    if (id.empty()) return ThrowError(ctx, "Cannot find module '" + name + "'", exception);
    const auto cached = byId_.find(id);
    if (cached != byId_.end()) {
        // Read from the module object at each call, so a module that assigned a new value to
        // module.exports answers with that value.
        return ScriptValue(modules_[cached->second].object).Get("exports").Value();
    }
    return Load(id, exception);
}

JSValueRef ModuleSystem::Load(const std::string& id, JSValueRef* exception) {
    JSContextRef ctx = env_->context;
    std::string debugPath;
    // loader_ is not null here: Resolve() gives a non-empty id only after the loader found the
    // file.
    const std::string text = loader_->ReadFile(id, debugPath);
    WarnInvalidSource(text, debugPath.empty() ? id : debugPath);
    // The wrapper's head has a line of its own, so that columns stay the module's own; the
    // line it adds is taken back wherever positions are reported.
    static_assert(WrappedSources::kHeadLines == 1);
    // The closing brace stands on its own line, so that a module ending in a line comment does not
    // swallow it.
    const std::string code = "(function (exports, require, module, __filename, __dirname) {\n" + text + "\n})";
    const std::string url = debugPath.empty() ? id : debugPath;
    WrappedSources::Add(url);
    JSValueRef thrown = nullptr;
    // This only makes the wrapper function; a syntax error in the module shows here, before a
    // record exists.
    JSValueRef wrapper = JSEvaluateScript(ctx, JsString(code).get(), nullptr, JsString(url).get(), 1, &thrown);
    if (thrown) {
        *exception = thrown;
        return nullptr;
    }

    // Cached before it runs, so that a cycle gets the exports made so far.
    const auto index = static_cast<std::uint32_t>(modules_.size());
    JSObjectRef module = JSObjectMake(ctx, nullptr, nullptr);
    JSObjectRef exports = JSObjectMake(ctx, nullptr, nullptr);
    SetMember(ctx, module, "id", Convert<std::string>::To(ctx, id));
    SetMember(ctx, module, "exports", exports);
    // Nested requires may append records while this module runs; index still names this one,
    // because records stay in place.
    modules_.push_back(Module{id, ScriptValue(env_, module)});
    byId_.emplace(id, index);

    // The order must match the wrapper's parameters. For "ui/panel.js", __dirname is "ui"; for
    // "main.js" it is empty.
    const JSValueRef args[] = {exports, MakeRequire(index), module, Convert<std::string>::To(ctx, id),
                               Convert<std::string>::To(ctx, DirectoryOf(id))};
    JSObjectCallAsFunction(ctx, JSValueToObject(ctx, wrapper, nullptr), nullptr, 5, args, &thrown);
    if (thrown) {
        // A failed module is not cached: a later require tries again.
        byId_.erase(id);
        // The record is emptied, not erased: erasing would shift later indexes that require
        // functions already carry.
        modules_[index].object = ScriptValue();
        *exception = thrown;
        return nullptr;
    }
    return ScriptValue(env_, module).Get("exports").Value();
}

}  // namespace script
