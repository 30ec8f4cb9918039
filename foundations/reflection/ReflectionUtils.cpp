/*
 * Follows field names through script values in two ways: over declared types alone, which reads no
 * value and yields a field description, and over the values themselves, where each field read
 * becomes the object for the next part. Both split the path the same way and accept instance
 * fields only. A result that is absent is a script null made in the source's context. Finished
 * descriptions are shared by later calls through a static map.
 */
#include "foundations/reflection/ReflectionUtils.h"

#include <vector>

#include "foundations/reflection/ScriptMembers.h"
#include "platform/script/JsString.h"

namespace Vostra {

namespace {

using reflection::ScriptMembers;

// The result has at least one part: "a.b" gives "a" and "b", "a." gives "a" and an empty part, and
// an empty path gives one empty part.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t dot = path.find('.'); dot != std::string::npos; dot = path.find('.', start)) {
        parts.push_back(path.substr(start, dot - start));
        start = dot + 1;
    }
    parts.push_back(path.substr(start));
    return parts;
}

// The instance field `name` declared on (or inherited by) the described type; null for none.
const script::RuntimeMember* FieldOn(const script::RuntimeType* type, const std::string& name) {
    // Accepting null here lets callers pass on the type of a plain value or an undescribed type
    // without a check of their own.
    if (!type) return nullptr;
    for (const script::RuntimeMember* field : type->Find(name, script::MemberKind::Field))
        if (!field->isStatic) return field;
    return nullptr;
}

// The runtime type of a value: an instance's type; a type or a plain value has no fields.
const script::RuntimeType* RuntimeTypeOf(const ScriptMembers& value) { return value.isType() ? nullptr : value.type(); }

script::ScriptValue Null(const script::ScriptValue& near) {
    return script::ScriptValue(script::TokenOf(near.Context()), JSValueMakeNull(near.Context()));
}

script::ScriptValue TypeObjectOrNull(const ScriptMembers& members, const script::ScriptValue& near,
                                     script::TypeTag tag) {
    // Tag 0 means no type and is not looked up. An empty handle becomes a script null, so the
    // property set from it holds a real script value.
    script::ScriptValue object = tag ? members.TypeObject(tag) : script::ScriptValue();
    return object.IsEmpty() ? Null(near) : object;
}

script::ScriptValue Describe(const ScriptMembers& members, const script::ScriptValue& near,
                             const script::RuntimeType& declaring, const script::RuntimeMember& field) {
    const JSContextRef ctx = near.Context();
    const JSObjectRef info = JSObjectMake(ctx, nullptr, nullptr);
    const auto set = [&](const char* name, JSValueRef value) {
        // One description object is handed to every caller that asks for the same path, and the
        // read-only attribute keeps a script from reassigning its entries for the others.
        JSObjectSetProperty(ctx, info, script::JsString(name).get(), value, kJSPropertyAttributeReadOnly, nullptr);
    };
    set("Name", script::Convert<std::string>::To(ctx, field.name));
    set("FieldType", TypeObjectOrNull(members, near, field.declaredType).Value());
    set("DeclaringType", TypeObjectOrNull(members, near, declaring.tag).Value());
    return script::ScriptValue(script::TokenOf(ctx), info);
}

}  // namespace

script::ScriptValue ReflectionUtils::GetFieldInfoFromPath(const script::ScriptValue& source, const std::string& path) {
    // Built before the key because its constructor rejects a missing source or a dead environment,
    // and the key dereferences the environment token.
    const ScriptMembers members(source);
    PathKey key{script::TokenOf(source.Context())->index, source.Value(), path};
    if (const auto found = s_FieldInfoFromPaths.find(key); found != s_FieldInfoFromPaths.end())
        return found->second.info;

    script::ScriptValue info = Null(source);
    const script::RuntimeType* type = RuntimeTypeOf(members);
    const std::vector<std::string> parts = SplitPath(path);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const script::RuntimeMember* field = FieldOn(type, parts[i]);
        if (!field) break;
        // Only the last part fills the result; earlier ones just move the type along. For "a.b",
        // the first pass steps to the declared type of a, and the second describes b with that
        // type as DeclaringType. Leaving the loop early keeps the null, which is stored as well.
        if (i + 1 == parts.size()) info = Describe(members, source, *type, *field);
        type = members.Describe(field->declaredType);
    }
    s_FieldInfoFromPaths.emplace(std::move(key), PathEntry{source, info});
    return info;
}

script::ScriptValue ReflectionUtils::GetFieldValue(const script::ScriptValue& source, const std::string& name) {
    const ScriptMembers members(source);
    const script::RuntimeMember* field = FieldOn(RuntimeTypeOf(members), name);
    return field ? members.Read(*field) : Null(source);
}

script::ScriptValue ReflectionUtils::GetFieldValueFromPath(const script::ScriptValue& source,
                                                           script::ScriptValue& baseType, const std::string& path) {
    const ScriptMembers types(source);
    script::ScriptValue value = source;
    for (const std::string& part : SplitPath(path)) {
        // The declared type decides whether the part exists, while GetFieldValue below looks again
        // on the runtime type and answers null if it is not there. That null is returned for the
        // last part, but raises when another part has to be read from it.
        const script::RuntimeMember* field = FieldOn(types.Describe(ScriptMembers::TagOfTypeObject(baseType)), part);
        if (!field) {
            baseType = Null(source);
            return Null(source);
        }
        baseType = TypeObjectOrNull(types, source, field->declaredType);
        value = GetFieldValue(value, part);
    }
    return value;
}

script::ScriptValue ReflectionUtils::GetParentObject(const std::string& path, const script::ScriptValue& obj) {
    const std::vector<std::string> parts = SplitPath(path);
    script::ScriptValue holder = obj;
    // Stops short of the last part, which is neither looked up nor checked: "a.b.c" reads a, then
    // b, and returns the value of b. A null holder raises only if a further part must be read from
    // it.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        const ScriptMembers members(holder);
        const script::RuntimeMember* field = FieldOn(RuntimeTypeOf(members), parts[i]);
        if (!field) throw ReflectionError("'" + parts[i] + "' names no field of '" + std::string(members.typeName()) + "'");
        holder = members.Read(*field);
    }
    return holder;
}

}  // namespace Vostra
