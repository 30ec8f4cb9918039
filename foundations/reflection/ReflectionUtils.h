#pragma once
// Reading fields along a dotted path through an object graph of script values, by the fields
// their types' descriptions list (the public fields of the type and its bases: a binding lists
// no others). A path is split on every "."; an empty part names no field. A field description
// is a script object { Name, FieldType, DeclaringType } whose types are the class objects at
// their paths (null for a type that has none, e.g. a number or a text). Raised
// (ReflectionError): a missing source or object, a null value met part-way along a path in
// GetFieldValueFromPath, and a part that names no field in GetParentObject. Main thread.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/script/ScriptValue.h"

namespace Vostra {

class ReflectionUtils {
public:
    ReflectionUtils() = delete;

    // The description of the last field of `path`, each part looked up on the declared type of
    // the one before, starting from the runtime type of `source`; null when a part names no
    // field. Kept per (source object, path), null included: a second call answers the stored
    // description, and every source asked about stays reachable for the rest of the process.
    static script::ScriptValue GetFieldInfoFromPath(const script::ScriptValue& source, const std::string& path);
    // The value of the field `name` of `source` (by its runtime type); null when it has none.
    static script::ScriptValue GetFieldValue(const script::ScriptValue& source, const std::string& name);
    // Walks `path` from `source`: each part is looked up on `baseType` (a class object), which
    // then becomes the part's declared type, while the value is read by the runtime type of the
    // current value. A missing field answers null and sets `baseType` to null.
    static script::ScriptValue GetFieldValueFromPath(const script::ScriptValue& source, script::ScriptValue& baseType,
                                                     const std::string& path);
    // The object that holds the last field of `path`: `obj` itself for one part.
    static script::ScriptValue GetParentObject(const std::string& path, const script::ScriptValue& obj);

private:
    // (environment, source object, path)
    using PathKey = std::tuple<std::uint32_t, const void*, std::string>;
    struct PathEntry {
        script::ScriptValue source;  // keeps the source reachable, as the key names it
        script::ScriptValue info;
    };
    static inline std::map<PathKey, PathEntry> s_FieldInfoFromPaths;
};

}  // namespace Vostra
