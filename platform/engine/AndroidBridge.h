#pragma once
// The bridge to the phone's Java layer, simulated: Java classes are defined here by name with
// static methods (functions of the call's arguments) and static fields, and every call and
// field read is recorded ("<class>.<member>") so tests can follow what the game asked. By
// default it holds the player class "com.ridgefell.engine.PlayerActivity" with its
// "currentActivity" field and the notch utility "com.utils.notch.NotchUtils", which measures
// the top strip of the screen outside Screen::safeArea() and reports ready on the second
// "isInitDone" poll after "init". Main thread only; Reset() restores the default classes.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using JavaValue = std::variant<std::monostate, bool, int, std::string>;

struct JavaClass {
    std::map<std::string, std::function<JavaValue(const std::vector<JavaValue>&)>> staticMethods;
    std::map<std::string, JavaValue> staticFields;
};

class AndroidBridge {
public:
    AndroidBridge() = delete;

    static inline const char* const kPlayerClass = "com.ridgefell.engine.PlayerActivity";
    static inline const char* const kNotchClass = "com.utils.notch.NotchUtils";

    // Replaces any class of that name.
    static void DefineClass(const std::string& className, JavaClass javaClass);
    static void RemoveClass(const std::string& className);
    static bool HasClass(const std::string& className);
    // The method's answer; none, logged as an error, when the class or method does not exist.
    static std::optional<JavaValue> CallStatic(const std::string& className, const std::string& methodName,
                                               const std::vector<JavaValue>& arguments = {});
    // The field's value; none, logged as an error, when the class or field does not exist.
    static std::optional<JavaValue> GetStatic(const std::string& className, const std::string& fieldName);
    // Every call and field read since the last Reset, in order.
    static const std::vector<std::string>& Calls();
    static void Reset();
};

}  // namespace engine
