/*
 * Turns native type descriptions into JavaScriptCore classes and finds them again by type tag.
 * Register() checks a spec, makes the namespace objects, builds the classes for table instances,
 * for copies and for the type object itself, and files them in entries_. When a script uses new on
 * the type object, Construct reads the tag from its private slot, runs the registered constructor
 * and has MakeInstance() wrap the handle. Collecting such an instance runs ReleaseInstance, which
 * removes the handle from the object table.
 */
#include "platform/script/NativeClasses.h"

#include "platform/engine/Log.h"
#include "platform/script/JsString.h"
#include "platform/script/ScriptEnv.h"
#include "platform/script/ScriptException.h"

#include <algorithm>
#include <sstream>

namespace script {
namespace {

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream stream(path);
    for (std::string part; std::getline(stream, part, '.');) parts.push_back(part);
    // getline yields no part after a final dot, so the empty one is added by hand: "A.B." gives
    // "A", "B" and "", and Register() then rejects the path.
    if (!path.empty() && path.back() == '.') parts.emplace_back();
    return parts;
}

// Runs as a class finalizer, where JavaScriptCore forbids calls that need a context; reading the
// private slot is allowed.
void ReleaseInstance(JSObjectRef object) { ObjectTable::Instance().Remove(HandleOf(object)); }

JSObjectRef Construct(JSContextRef ctx, JSObjectRef constructor, size_t argc, const JSValueRef argv[],
                      JSValueRef* exception) {
    ScriptEnv* env = ScriptEnv::Of(ctx);
    // Register() put this tag in the type object's private slot, so one callback serves all native
    // types.
    const TypeTag tag = HandleOf(constructor).tag;
    NativeConstructor make = env ? env->Classes().ConstructorOf(tag) : nullptr;
    if (!make) {
        ThrowError(ctx, "native type has no constructor", exception);
        return nullptr;
    }
    const NativeHandle handle = make(ctx, argc, argv, exception);
    if (!handle) {
        // An error the constructor raised itself is kept; the general one is set only when there
        // is none, so that a null result still throws.
        if (exception && !*exception) ThrowError(ctx, "native constructor gave no object", exception);
        return nullptr;
    }
    return env->Classes().MakeInstance(ctx, handle);
}

// JavaScriptCore copies the names and callbacks; the tables only live through JSClassCreate.
struct StaticTables {
    // The entries point into the names of the spec passed in, so the spec must also live through
    // the class creation.
    std::vector<JSStaticFunction> functions;
    std::vector<JSStaticValue> values;

    // Properties named in `omitted` are left out.
    StaticTables(const std::vector<NativeFunction>& methods, const std::vector<NativeProperty>& properties,
                 const std::vector<std::string>& omitted = {}) {
        const auto attributes = kJSPropertyAttributeDontDelete;
        for (const NativeFunction& method : methods) {
            functions.push_back({method.name.c_str(), method.callback, attributes});
        }
        for (const NativeProperty& property : properties) {
            if (std::find(omitted.begin(), omitted.end(), property.name) != omitted.end()) continue;
            const unsigned readOnly = property.setter ? 0 : kJSPropertyAttributeReadOnly;
            values.push_back({property.name.c_str(), property.getter, property.setter, attributes | readOnly});
        }
        // JavaScriptCore finds the end of a table by an entry with a null name; without it the
        // read would run past the vector.
        functions.push_back({nullptr, nullptr, 0});
        values.push_back({nullptr, nullptr, nullptr, 0});
    }
};

RuntimeType DescriptionOf(const NativeClassSpec& nativeClass, const std::string& name) {
    RuntimeType type{name, nativeClass.tag, {}};
    // The two flags after isStatic tell whether there is a getter and a setter; a method has
    // neither.
    const auto addMethods = [&](const std::vector<NativeFunction>& methods, bool isStatic) {
        for (const NativeFunction& method : methods)
            type.members.push_back({method.name, MemberKind::Method, isStatic, false, false, 0});
    };
    const auto addProperties = [&](const std::vector<NativeProperty>& properties, bool isStatic) {
        for (const NativeProperty& property : properties)
            type.members.push_back({property.name, property.field ? MemberKind::Field : MemberKind::Property,
                                    isStatic, property.getter != nullptr, property.setter != nullptr,
                                    property.declaredType});
    };
    addMethods(nativeClass.methods, false);
    addMethods(nativeClass.staticMethods, true);
    addProperties(nativeClass.properties, false);
    addProperties(nativeClass.staticProperties, true);
    return type;
}

}  // namespace

NativeClasses::~NativeClasses() {
    for (auto& [tag, entry] : entries_) {
        JSClassRelease(entry.instanceClass);
        JSClassRelease(entry.staticClass);
        if (entry.copyClass) JSClassRelease(entry.copyClass);
    }
}

bool NativeClasses::Register(JSContextRef ctx, JSObjectRef root, const NativeClassSpec& classSpec) {
    const std::vector<std::string> parts = SplitPath(classSpec.path);
    bool valid = classSpec.tag != 0 && !parts.empty();
    // An empty part, as in "A..B", would make a property with an empty name.
    for (const std::string& part : parts) valid = valid && !part.empty();
    if (!valid) {
        engine::Log::Error("native class registration needs a type tag and a dotted path: '" + classSpec.path + "'");
        return false;
    }
    // Entries are keyed by tag, and Construct knows its type by the tag alone, so two types cannot
    // share one.
    if (entries_.count(classSpec.tag)) {
        engine::Log::Error("native class already registered: " + classSpec.path);
        return false;
    }

    // Walk (and make) the namespace objects down to the type's parent.
    JSObjectRef parent = root;
    // For "A.B.C" this walks A and B and leaves C as the type name; a path of one part puts the
    // type on root itself.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        JsString name(parts[i]);
        JSValueRef next = JSObjectGetProperty(ctx, parent, name.get(), nullptr);
        // A missing name reads as undefined and gets a new object; an existing object is reused,
        // so types can share a namespace.
        if (!JSValueIsObject(ctx, next)) {
            next = JSObjectMake(ctx, nullptr, nullptr);
            JSObjectSetProperty(ctx, parent, name.get(), next, kJSPropertyAttributeDontDelete, nullptr);
        }
        parent = JSValueToObject(ctx, next, nullptr);
    }
    JsString typeName(parts.back());
    // Checked before any class is created, so this return has no class to release.
    if (JSObjectHasProperty(ctx, parent, typeName.get())) {
        engine::Log::Error("native class path already taken: " + classSpec.path);
        return false;
    }

    Entry entry{classSpec.path, classSpec.constructor, nullptr, nullptr, nullptr, nullptr,
                DescriptionOf(classSpec, parts.back())};
    {
        StaticTables tables(classSpec.methods, classSpec.properties);
        JSClassDefinition definition = kJSClassDefinitionEmpty;
        definition.className = parts.back().c_str();
        definition.staticFunctions = tables.functions.data();
        definition.staticValues = tables.values.data();
        definition.finalize = ReleaseInstance;
        entry.instanceClass = JSClassCreate(&definition);
    }
    // Without copy fields the copy class stays null, and MakeCopy() answers null for the type.
    if (!classSpec.copyFields.empty()) {
        // Copies own no table entry: nothing to release when they are collected.
        StaticTables tables(classSpec.methods, classSpec.properties, classSpec.copyFields);
        JSClassDefinition definition = kJSClassDefinitionEmpty;
        definition.className = parts.back().c_str();
        definition.staticFunctions = tables.functions.data();
        definition.staticValues = tables.values.data();
        entry.copyClass = JSClassCreate(&definition);
    }
    {
        // Static methods are the type object's own functions (below): a script finds them
        // without the class's lookup callbacks.
        StaticTables tables({}, classSpec.staticProperties);
        JSClassDefinition definition = kJSClassDefinitionEmpty;
        definition.className = classSpec.path.c_str();
        // Keeps JavaScriptCore from making a shared prototype object for this class; the type
        // object carries its functions itself.
        definition.attributes = kJSClassAttributeNoAutomaticPrototype;
        definition.staticFunctions = tables.functions.data();
        definition.staticValues = tables.values.data();
        definition.callAsConstructor = Construct;
        entry.staticClass = JSClassCreate(&definition);
    }
    // Id 0 with the tag names the type, not an instance. This class sets no finalizer, so
    // collecting the type object touches no table entry.
    JSObjectRef statics = JSObjectMake(ctx, entry.staticClass, PackHandle(NativeHandle{0, classSpec.tag}));
    for (const NativeFunction& method : classSpec.staticMethods) {
        JsString name(method.name);
        JSObjectSetProperty(ctx, statics, name.get(), JSObjectMakeFunctionWithCallback(ctx, name.get(), method.callback),
                            kJSPropertyAttributeDontDelete, nullptr);
    }
    JSObjectSetProperty(ctx, parent, typeName.get(), statics, kJSPropertyAttributeDontDelete, nullptr);
    entry.statics = statics;
    // Filed last, so that the lookups by tag find only finished entries.
    entries_.emplace(classSpec.tag, std::move(entry));
    return true;
}

// Gives null for an unregistered tag. The handle goes into the private slot, where NativeSelf()
// and the finalizer read it.
JSObjectRef NativeClasses::MakeInstance(JSContextRef ctx, NativeHandle handle) const {
    const auto found = entries_.find(handle.tag);
    if (found == entries_.end()) return nullptr;
    return JSObjectMake(ctx, found->second.instanceClass, PackHandle(handle));
}

JSObjectRef NativeClasses::MakeCopy(JSContextRef ctx, NativeHandle handle) const {
    const auto found = entries_.find(handle.tag);
    if (found == entries_.end() || !found->second.copyClass) return nullptr;
    return JSObjectMake(ctx, found->second.copyClass, PackHandle(handle));
}

NativeConstructor NativeClasses::ConstructorOf(TypeTag tag) const {
    const auto found = entries_.find(tag);
    return found == entries_.end() ? nullptr : found->second.constructor;
}

const RuntimeType* NativeClasses::Describe(TypeTag tag) const {
    const auto found = entries_.find(tag);
    return found == entries_.end() ? nullptr : &found->second.description;
}

JSObjectRef NativeClasses::TypeObject(TypeTag tag) const {
    const auto found = entries_.find(tag);
    return found == entries_.end() ? nullptr : found->second.statics;
}

}  // namespace script
