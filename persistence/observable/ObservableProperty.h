#pragma once
// A named value that announces its changes. Setting a value that the property's comparer calls
// equal to the current one does nothing; any other value is stored through SetValue and then
// handed to the change event's listeners. GetInitValue supplies the starting value, which the
// persistent properties read from the preferences. Each value type has one registry that maps
// names to properties (plain, typed and persistent alike).
//
// Properties are made by Create, which runs GetInitValue of the most derived class and the
// registration once the object is complete; a registered property is shared by the registry.
// Observers are identified by an engine::ListenerId, the handle for removing them again.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "foundations/comparers/EqualityComparer.h"
#include "persistence/observable/StandardEqualityComparer.h"
#include "platform/engine/Event.h"
#include "platform/engine/Log.h"

namespace Ridgefell {

// What every observable property is, whatever its value type.
class ObservablePropertyBase {
public:
    virtual ~ObservablePropertyBase() = default;
    // True for a property of the same value type whose value this property's comparer calls
    // equal to its own; false for none and for a property of another value type.
    virtual bool Equals(const ObservablePropertyBase* obj) const = 0;
    virtual std::int32_t GetHashCode() const = 0;
};

template <class T>
class ObservableProperty : public ObservablePropertyBase,
                           public std::enable_shared_from_this<ObservableProperty<T>> {
public:
    using ValueType = T;
    class ValueChangeEvent : public engine::Event<T> {};
    using Observer = typename engine::Event<T>::Listener;

    static std::shared_ptr<ObservableProperty> Create(T initialValue = T{}, std::string name = {},
                                                      bool global = false) {
        return Make<ObservableProperty>(std::move(initialValue), std::move(name), global);
    }

protected:
    // Lets Create reach the constructors through std::make_shared while no one else can.
    struct Key {
        explicit Key() = default;
    };

public:
    ObservableProperty(Key, std::string name) : Name(std::move(name)) {}
    ObservableProperty(const ObservableProperty&) = delete;
    ObservableProperty& operator=(const ObservableProperty&) = delete;

    // The registry key, and for a persistent property its preference key.
    const std::string Name;

    const T& Value() const { return value_; }
    void Value(T value) {
        if (equalityComparer().Equals(value_, value)) return;
        // A listener may drop the last owner of this property; it stays alive until we return.
        const auto keepAlive = this->weak_from_this().lock();
        SetValue(value);
        OnValueChanged(value);
    }
    operator const T&() const { return value_; }  // NOLINT: used wherever a plain value is expected
    friend bool operator==(const ObservableProperty& property, const T& other) {
        return property.equalityComparer().Equals(property.value_, other);
    }

    bool Equals(const T& other) const { return equalityComparer().Equals(value_, other); }
    bool Equals(const ObservablePropertyBase* obj) const final {
        const auto* other = dynamic_cast<const ObservableProperty*>(obj);
        return other && equalityComparer().Equals(value_, other->value_);
    }
    std::int32_t GetHashCode() const final { return equalityComparer().GetHashCode(value_); }

    virtual const IEqualityComparer<T>& equalityComparer() const { return defaultEqualityComparer; }

    // Each call is one more registration; the listener hears every later change.
    engine::ListenerId AddObserver(Observer observer) { return valueChangeEvent().AddListener(std::move(observer)); }
    void AddObserver(engine::ListenerId id, Observer observer) {
        valueChangeEvent().AddListener(id, std::move(observer));
    }
    // Removes every run-time registration under that id.
    void RemoveObserver(engine::ListenerId id) { valueChangeEvent().RemoveListener(id); }
    // Listeners set by scene data stay.
    void RemoveAllObservers() { valueChangeEvent().RemoveAllListeners(); }

    // By name, in the registry of this value type. An empty name is never registered.
    static bool IsRegistered(const std::string& name) {
        return !name.empty() && globalProperties && globalProperties->contains(name);
    }
    // Refuses a name already taken (with a warning), an empty name and a missing property.
    static bool Register(const std::string& name, std::shared_ptr<ObservableProperty> property) {
        if (IsRegistered(name)) {
            engine::Log::Warning("Duplicated global observable property: " + name);
            return false;
        }
        if (name.empty() || !property) return false;
        if (!globalProperties) globalProperties = std::make_unique<Registry>();
        globalProperties->emplace(name, std::move(property));
        return true;
    }
    static bool Unregister(const std::string& name) { return globalProperties && globalProperties->erase(name) > 0; }
    static void UnregisterAll() {
        if (globalProperties) globalProperties->clear();
    }
    static std::shared_ptr<ObservableProperty> GetGlobal(const std::string& name) {
        return IsRegistered(name) ? globalProperties->at(name) : nullptr;
    }
    static T GetValue(const std::string& name) {
        const auto property = GetGlobal(name);
        return property ? property->value_ : T{};
    }
    // True whenever the name is registered, also when the value was equal and nothing happened.
    static bool SetValue(const std::string& name, T value) {
        const auto property = GetGlobal(name);
        if (property) property->Value(std::move(value));
        return property != nullptr;
    }
    static bool AddObserver(const std::string& name, engine::ListenerId id, Observer observer) {
        const auto property = GetGlobal(name);
        if (property) property->AddObserver(id, std::move(observer));
        return property != nullptr;
    }
    static bool RemoveObserver(const std::string& name, engine::ListenerId id) {
        const auto property = GetGlobal(name);
        if (property) property->RemoveObserver(id);
        return property != nullptr;
    }
    static bool RemoveAllObservers(const std::string& name) {
        const auto property = GetGlobal(name);
        if (property) property->RemoveAllObservers();
        return property != nullptr;
    }

protected:
    virtual engine::Event<T>& valueChangeEvent() { return defaultValueChangeEvent; }
    virtual T GetInitValue(T initialValue) { return initialValue; }
    virtual void SetValue(const T& value) { value_ = value; }
    virtual void OnValueChanged(const T& value) { valueChangeEvent().Invoke(value); }

    // Builds a complete property, then takes its starting value from the most derived
    // GetInitValue (no listener hears of it) and registers it when asked to.
    template <class Property>
    static std::shared_ptr<Property> Make(T initialValue, std::string name, bool global) {
        auto property = std::make_shared<Property>(Key{}, std::move(name));
        ObservableProperty& base = *property;
        base.value_ = base.GetInitValue(std::move(initialValue));
        if (global) Register(base.Name, property);
        return property;
    }

private:
    using Registry = std::unordered_map<std::string, std::shared_ptr<ObservableProperty>>;

    static inline const typename StandardComparerOf<T>::type defaultEqualityComparer{};
    static inline std::unique_ptr<Registry> globalProperties;

    ValueChangeEvent defaultValueChangeEvent;
    T value_{};
};

}  // namespace Ridgefell
