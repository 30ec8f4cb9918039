#pragma once
// Typed observable properties bound to a VoPrefs key, their Name: each starts from the value
// stored under its key (its default when nothing is stored) and writes every change back at
// once, before its listeners hear of it. An empty name binds to nothing: the property then
// behaves like its plain typed base. The stored value is read only at creation.

#include <memory>
#include <string>
#include <utility>

#include "persistence/observable/PrefsText.h"
#include "persistence/observable/TypedObservableProperties.h"
#include "persistence/prefs/VoPrefs.h"

namespace Ridgefell {

// Typed is the typed observable property; Read and Write the facade's typed get and save.
template <class Typed, auto Read, auto Write>
class PersistentProperty : public Typed {
public:
    using T = typename Typed::ValueType;

    static std::shared_ptr<PersistentProperty> Create(std::string name, T defaultValue = Typed::DefaultValue(),
                                                      bool global = false) {
        return Typed::template Make<PersistentProperty>(std::move(defaultValue), std::move(name), global);
    }
    using Typed::Typed;

protected:
    T GetInitValue(T initialValue) override {
        if (this->Name.empty()) return initialValue;
        return Read(this->Name, initialValue);
    }
    void SetValue(const T& value) override {
        Typed::SetValue(value);
        if (!this->Name.empty()) Write(this->Name, value);
    }
};

using BoolPersistentProperty = PersistentProperty<BoolObservableProperty, &VoPrefs::GetBool, &VoPrefs::SaveBool>;
using IntPersistentProperty = PersistentProperty<IntObservableProperty, &VoPrefs::GetInt, &VoPrefs::SaveInt>;
using FloatPersistentProperty = PersistentProperty<FloatObservableProperty, &VoPrefs::GetFloat, &VoPrefs::SaveFloat>;
using LongPersistentProperty = PersistentProperty<LongObservableProperty, &VoPrefs::GetLong, &VoPrefs::SaveLong>;
using DoublePersistentProperty =
    PersistentProperty<DoubleObservableProperty, &VoPrefs::GetDouble, &VoPrefs::SaveDouble>;
using StringPersistentProperty = PersistentProperty<StringObservableProperty, &PrefsText::Get, &PrefsText::Save>;
using DateTimePersistentProperty =
    PersistentProperty<DateTimeObservableProperty, &VoPrefs::GetDateTime, &VoPrefs::SaveDateTime>;
using TimeSpanPersistentProperty =
    PersistentProperty<TimeSpanObservableProperty, &VoPrefs::GetTimeSpan, &VoPrefs::SaveTimeSpan>;

}  // namespace Ridgefell
