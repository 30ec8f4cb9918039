#pragma once
// Shared variables: named, typed values that the tasks of one tree run read and write. A tree
// asset declares them; every run gets fresh copies, and a task field either links one by name
// or holds a value of its own. Main thread only; a variable lives as long as the run or task
// that holds it.

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

using VariableValue = std::variant<bool, int, float, std::string, Vector3, Handle<SceneObject>, Quaternion>;

// The type names that tree assets write: "Bool", "Int", "Float", "String", "Vector3", "Object",
// "Quaternion".
const char* VariableTypeName(const VariableValue& value);
// The default value of a type name, or none for an unknown name.
std::optional<VariableValue> DefaultVariableValue(const std::string& typeName);

class SharedVariable {
public:
    SharedVariable(std::string name, VariableValue value) : name_(std::move(name)), value_(std::move(value)) {}

    const std::string& Name() const { return name_; }
    std::string TypeName() const { return VariableTypeName(value_); }
    const VariableValue& Value() const { return value_; }
    // Keeps the variable's type: a value of another type is refused with an error.
    void SetValue(const VariableValue& value);

    // Typed views for the scripts; a read of another type gives the type's default.
    bool GetBool() const { return Get<bool>(); }
    int GetInt() const { return Get<int>(); }
    float GetFloat() const { return Get<float>(); }
    std::string GetString() const { return Get<std::string>(); }
    Vector3 GetVector3() const { return Get<Vector3>(); }
    Handle<SceneObject> GetObject() const { return Get<Handle<SceneObject>>(); }
    Quaternion GetQuaternion() const { return Get<Quaternion>(); }
    void SetBool(bool value) { SetValue(value); }
    void SetInt(int value) { SetValue(value); }
    void SetFloat(float value) { SetValue(value); }
    void SetString(std::string value) { SetValue(std::move(value)); }
    void SetVector3(Vector3 value) { SetValue(value); }
    void SetObject(Handle<SceneObject> value) { SetValue(std::move(value)); }
    void SetQuaternion(Quaternion value) { SetValue(value); }

private:
    template <class T>
    T Get() const {
        const T* held = std::get_if<T>(&value_);
        return held ? *held : T{};
    }

    std::string name_;
    VariableValue value_;
};

// A task field of type T: linked to a tree variable of that type, or a value of its own.
template <class T>
class Shared {
public:
    Shared() : Shared(T{}) {}
    explicit Shared(T value) : variable_(std::make_shared<SharedVariable>(std::string{}, std::move(value))) {}

    const T& Value() const { return std::get<T>(variable_->Value()); }
    void SetValue(T value) { variable_->SetValue(std::move(value)); }
    // The linked variable's name; empty for a value of its own.
    const std::string& Name() const { return variable_->Name(); }

    // Used by the field reader: `variable` holds a T.
    void Link(std::shared_ptr<SharedVariable> variable) { variable_ = std::move(variable); }

private:
    std::shared_ptr<SharedVariable> variable_;
};

}  // namespace engine
