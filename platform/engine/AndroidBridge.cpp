/*
 * Answers static Java calls and field reads from one table of classes. A single State, built with
 * the default classes on first use, holds both the table and the log of requests. CallStatic and
 * GetStatic log a request before looking it up, so failed lookups appear in the log too. Reset
 * replaces the whole State, which drops added classes, the log and the notch poll count together.
 */
#include "platform/engine/AndroidBridge.h"

#include <memory>

#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"

namespace engine {
namespace {

struct State {
    std::map<std::string, JavaClass> classes;
    std::vector<std::string> calls;
};

// The notch utility of the phone layer: measuring takes until the second poll.
JavaClass NotchUtility() {
    // -1 means init has not run. The lambdas share the counter through the pointer, so copies of
    // the class or its methods still count together.
    auto polls = std::make_shared<int>(-1);
    JavaClass notch;
    notch.staticMethods["init"] = [polls](const std::vector<JavaValue>&) -> JavaValue {
        *polls = 0;
        return {};
    };
    notch.staticMethods["isInitDone"] = [polls](const std::vector<JavaValue>&) -> JavaValue {
        // Before init the test stops at its first part and counts nothing. After it the first poll
        // makes 1 (false), the second 2 (true), and later ones stay true until init runs again.
        return *polls >= 0 && ++*polls >= 2;
    };
    const auto notchHeight = [] {
        const Rect area = Screen::safeArea();
        // The strip above the safe area: a screen 2400 high with the area at y 60 and 2240 tall
        // gives 2400 - 2300 = 100.
        return static_cast<int>(static_cast<float>(Screen::height()) - (area.y + area.height));
    };
    notch.staticMethods["hasNotch"] = [notchHeight](const std::vector<JavaValue>&) -> JavaValue {
        return notchHeight() > 0;
    };
    notch.staticMethods["getNotchHeight"] = [notchHeight](const std::vector<JavaValue>&) -> JavaValue {
        return notchHeight();
    };
    return notch;
}

State DefaultState() {
    State state;
    state.classes[AndroidBridge::kPlayerClass].staticFields["currentActivity"] = std::string("activity");
    state.classes[AndroidBridge::kNotchClass] = NotchUtility();
    return state;
}

State& Current() {
    static State state = DefaultState();
    return state;
}

}  // namespace

void AndroidBridge::DefineClass(const std::string& className, JavaClass javaClass) {
    Current().classes[className] = std::move(javaClass);
}

void AndroidBridge::RemoveClass(const std::string& className) { Current().classes.erase(className); }

bool AndroidBridge::HasClass(const std::string& className) { return Current().classes.contains(className); }

std::optional<JavaValue> AndroidBridge::CallStatic(const std::string& className, const std::string& methodName,
                                                   const std::vector<JavaValue>& arguments) {
    State& state = Current();
    state.calls.push_back(className + "." + methodName);
    const auto javaClass = state.classes.find(className);
    if (javaClass == state.classes.end()) {
        Log::Error("AndroidBridge: no Java class '" + className + "'");
        return std::nullopt;
    }
    const auto method = javaClass->second.staticMethods.find(methodName);
    if (method == javaClass->second.staticMethods.end()) {
        Log::Error("AndroidBridge: no static method '" + methodName + "' in '" + className + "'");
        return std::nullopt;
    }
    // Copied: the method may redefine its class.
    const auto call = method->second;
    // A method without a result gives a monostate inside the optional, which differs from the
    // nullopt of a failed lookup.
    return call(arguments);
}

std::optional<JavaValue> AndroidBridge::GetStatic(const std::string& className, const std::string& fieldName) {
    State& state = Current();
    state.calls.push_back(className + "." + fieldName);
    if (const auto javaClass = state.classes.find(className); javaClass != state.classes.end()) {
        const auto& fields = javaClass->second.staticFields;
        if (const auto field = fields.find(fieldName); field != fields.end()) return field->second;
    }
    Log::Error("AndroidBridge: no static field '" + fieldName + "' in '" + className + "'");
    return std::nullopt;
}

const std::vector<std::string>& AndroidBridge::Calls() { return Current().calls; }

void AndroidBridge::Reset() { Current() = DefaultState(); }

}  // namespace engine
