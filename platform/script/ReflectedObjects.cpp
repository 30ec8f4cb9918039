/*
 * Lets scripts read, write and call members of native objects by name, without a class per type. A
 * script object carries a table handle; each access resolves it to the registered type and the
 * live object, finds the member by name and runs its stored function under Guarded. Reading a
 * method yields a function object that carries the type tag and member index, and calling it
 * resolves `this` afresh. Register must have seen a type before MakeObject can wrap its objects,
 * and it also derives the description that Describe returns.
 */
#include "platform/script/ReflectedObjects.h"

#include "platform/engine/Log.h"
#include "platform/script/ObjectTable.h"
#include "platform/script/NativeClass.h"
#include "platform/script/ScriptEnv.h"
#include "platform/script/ScriptException.h"

namespace script {
namespace {

// Either both pointers are set or both are null, so callers test `type` alone.
struct Lookup {
    const ReflectedType* type = nullptr;
    void* self = nullptr;
};

// Fails with an empty Lookup when the context has no environment, the type is not registered
// there, or the table entry is gone.
Lookup Resolve(JSContextRef ctx, JSObjectRef object) {
    const NativeHandle handle = HandleOf(object);
    ScriptEnv* env = ScriptEnv::Of(ctx);
    const ReflectedType* type = env ? env->Reflection().Find(handle.tag) : nullptr;
    void* self = type ? ObjectTable::Instance().Find(handle) : nullptr;
    return self ? Lookup{type, self} : Lookup{};
}

// A method value carries its type tag and member index (id = index + 1) in its private slot.
JSValueRef CallMethod(JSContextRef ctx, JSObjectRef function, JSObjectRef thisObject, size_t argc,
                      const JSValueRef argv[], JSValueRef* exception) {
    const NativeHandle method = HandleOf(function);
    const Lookup target = Resolve(ctx, thisObject);
    // The member index counts only within the type the method was read from, so the tags must
    // match before it is used. A method called on an object of another type ends here as well.
    if (!target.type || target.type->tag != method.tag) {
        return ThrowError(ctx, "reflected method called on an object of another type", exception);
    }
    const ReflectedMember& member = target.type->members[method.id - 1];
    return Guarded(ctx, exception, [&] { return member.call(ctx, target.self, argc, argv); });
}

JSValueRef GetMember(JSContextRef ctx, JSObjectRef object, JSStringRef name, JSValueRef* exception) {
    const Lookup target = Resolve(ctx, object);
    // A null result tells JavaScriptCore that the property is not handled here, so its normal
    // lookup goes on, for instance to toString on the prototype.
    if (!target.type) return nullptr;
    const int index = target.type->Find(ToUtf8(name));
    if (index < 0) return nullptr;
    const ReflectedMember& member = target.type->members[index];
    if (member.call) {
        ScriptEnv* env = ScriptEnv::Of(ctx);
        return env->Reflection().MakeMethod(ctx, NativeHandle{static_cast<std::uint32_t>(index) + 1, target.type->tag});
    }
    return Guarded(ctx, exception, [&] { return member.get(ctx, target.self); });
}

bool SetMember(JSContextRef ctx, JSObjectRef object, JSStringRef name, JSValueRef value, JSValueRef* exception) {
    const Lookup target = Resolve(ctx, object);
    if (!target.type) return false;
    const int index = target.type->Find(ToUtf8(name));
    // Methods have no setter, so they fall under this case like unknown names; false leaves the
    // write to JavaScriptCore's default handling.
    if (index < 0 || !target.type->members[index].set) return false;
    Guarded(ctx, exception, [&] {
        target.type->members[index].set(ctx, target.self, value);
        return JSValueRef{};
    });
    // True even if the setter threw: the write was handled, and the error travels in `exception`.
    return true;
}

void Release(JSObjectRef object) { ObjectTable::Instance().Remove(HandleOf(object)); }

}  // namespace

// A linear search; of two members with the same name, the one added first is found.
int ReflectedType::Find(const std::string& memberName) const {
    for (std::size_t i = 0; i < memberNames.size(); ++i) {
        if (memberNames[i] == memberName) return static_cast<int>(i);
    }
    return -1;
}

ReflectedObjects::ReflectedObjects() {
    JSClassDefinition object = kJSClassDefinitionEmpty;
    object.className = "ReflectedObject";
    object.getProperty = GetMember;
    object.setProperty = SetMember;
    object.finalize = Release;
    objectClass_ = JSClassCreate(&object);

    // This class has no finalizer because a method's id is a member index, not a table id.
    // Removing by it could hit a real entry: member 0 has id 1, which is also the id of slot 0 in
    // generation 0.
    JSClassDefinition method = kJSClassDefinitionEmpty;
    method.className = "ReflectedMethod";
    method.callAsFunction = CallMethod;
    methodClass_ = JSClassCreate(&method);
}

ReflectedObjects::~ReflectedObjects() {
    JSClassRelease(objectClass_);
    JSClassRelease(methodClass_);
}

bool ReflectedObjects::Register(ReflectedType type) {
    if (type.tag == 0 || types_.count(type.tag)) {
        engine::Log::Error("reflected type registered twice or without tag: " + type.name);
        return false;
    }
    // The tag is copied and the description built first, since `type` is moved from at the end.
    // Names and members are parallel lists, joined by index.
    const TypeTag tag = type.tag;
    RuntimeType description{type.name, tag, {}};
    for (std::size_t i = 0; i < type.members.size(); ++i) {
        const ReflectedMember& member = type.members[i];
        if (member.call)
            description.members.push_back({type.memberNames[i], MemberKind::Method, false, false, false, 0});
        else
            description.members.push_back({type.memberNames[i], MemberKind::Field, false, bool(member.get),
                                           bool(member.set), member.declaredType});
    }
    descriptions_.emplace(tag, std::move(description));
    types_.emplace(tag, std::move(type));
    return true;
}

JSObjectRef ReflectedObjects::MakeObject(JSContextRef ctx, NativeHandle handle) const {
    return types_.count(handle.tag) ? JSObjectMake(ctx, objectClass_, PackHandle(handle)) : nullptr;
}

JSObjectRef ReflectedObjects::MakeMethod(JSContextRef ctx, NativeHandle method) const {
    return JSObjectMake(ctx, methodClass_, PackHandle(method));
}

// The pointer stays valid while this object lives: entries are not removed, and an unordered_map
// keeps its elements in place when it grows.
const ReflectedType* ReflectedObjects::Find(TypeTag tag) const {
    const auto found = types_.find(tag);
    return found == types_.end() ? nullptr : &found->second;
}

const RuntimeType* ReflectedObjects::Describe(TypeTag tag) const {
    const auto found = descriptions_.find(tag);
    return found == descriptions_.end() ? nullptr : &found->second;
}

}  // namespace script
