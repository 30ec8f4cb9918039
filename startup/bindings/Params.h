#pragma once
// Arguments, targets and results of generated callbacks. Param<P> reads one argument for a
// parameter declared as P: Fits(ctx, value) tells whether the script value has P's kind, the
// constructor reads it, Get() hands it to the call. A non-const lvalue reference is an out or
// ref parameter: the script passes a reference object `{ value: ... }`, whose value is read
// before the call and written back by WriteBack() after it; a by-reference type (NativeValues.h)
// is the object itself.

#include "startup/bindings/NativeValues.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace bindings {

// What a parameter type is read into.
template <class T>
struct Stored {
    using type = T;
};
template <>
struct Stored<std::string_view> {
    using type = std::string;
};
template <>
struct Stored<std::u16string_view> {
    using type = std::u16string;
};
// The script passes an array; WithList makes the list for the call.
template <class T>
struct Stored<std::initializer_list<T>> {
    using type = std::vector<T>;
};

inline constexpr std::size_t kMaxListItems = 32;

template <std::size_t N, class T, class Call>
decltype(auto) CallWithItems(const std::vector<T>& items, Call& call) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) -> decltype(auto) {
        return call({items[I]...});
    }(std::make_index_sequence<N>{});
}

// Calls `call` with an initializer list of the items; more than kMaxListItems are refused.
template <class T, class Call>
decltype(auto) WithList(const std::vector<T>& items, Call&& call) {
    using Result = decltype(call(std::initializer_list<T>{}));
    using Entry = Result (*)(const std::vector<T>&, std::remove_reference_t<Call>&);
    static constexpr auto entries = []<std::size_t... N>(std::index_sequence<N...>) {
        return std::array<Entry, sizeof...(N)>{&CallWithItems<N, T, std::remove_reference_t<Call>>...};
    }(std::make_index_sequence<kMaxListItems + 1>{});
    if (items.size() > kMaxListItems) {
        throw BindingError("a list argument takes at most " + std::to_string(kMaxListItems) + " items");
    }
    return entries[items.size()](items, call);
}

template <class P>
class Param {
public:
    using T = std::remove_cvref_t<P>;
    using Value = typename Stored<T>::type;
    // Exposed objects taken by reference are used in place; everything else is a copy.
    static constexpr bool kInPlace = std::is_reference_v<P> && IsExposed<Value> && !BlittableCopy<Value>::enabled;
    static_assert(kInPlace || !IsByReference<Value>, "a by-reference type is taken by reference only");

    static bool Fits(JSContextRef ctx, JSValueRef value) { return script::Convert<Value>::Fits(ctx, value); }

    Param(JSContextRef ctx, JSValueRef value) : held_(Read(ctx, value)) {}

    decltype(auto) Get() {
        if constexpr (kInPlace) {
            return static_cast<T&>(*held_);
        } else {
            return static_cast<Value&>(held_);
        }
    }

private:
    using Held = std::conditional_t<kInPlace, T*, Value>;
    static Held Read(JSContextRef ctx, JSValueRef value) {
        if constexpr (kInPlace) {
            return NativeConvert<T>::Find(ctx, value);
        } else {
            return script::Convert<Value>::From(ctx, value);
        }
    }
    Held held_;
};

JSStringRef ValueName();

template <class T>
    requires(!std::is_const_v<T> && !IsEngineObject<T> && !IsByReference<T>)
class Param<T&> {
public:
    static bool Fits(JSContextRef ctx, JSValueRef value) {
        if (!JSValueIsObject(ctx, value) || HandleOfValue(ctx, value)) return false;
        JSObjectRef reference = JSValueToObject(ctx, value, nullptr);
        return script::Convert<T>::Fits(ctx, JSObjectGetProperty(ctx, reference, ValueName(), nullptr));
    }

    Param(JSContextRef ctx, JSValueRef value)
        : reference_(JSValueToObject(ctx, value, nullptr)),
          value_(script::Convert<T>::From(ctx, JSObjectGetProperty(ctx, reference_, ValueName(), nullptr))) {}

    T& Get() { return value_; }
    void WriteBack(JSContextRef ctx) {
        JSObjectSetProperty(ctx, reference_, ValueName(), script::Convert<T>::To(ctx, value_),
                            kJSPropertyAttributeNone, nullptr);
    }

private:
    JSObjectRef reference_;
    T value_;
};

// The native object an instance member works on. A blittable copy is read into a local value,
// and WriteBack() stores a changed value into the script object again; an engine object is
// kept alive through the call.
template <class T>
class Self {
public:
    Self(JSContextRef ctx, JSObjectRef self, const std::string& member) : self_(self) {
        const script::NativeHandle handle = script::HandleOf(self);
        if (!handle || handle.tag != script::TypeTagOf<T>()) throw BindingError("invalid arguments to " + member);
        if constexpr (BlittableCopy<T>::enabled) {
            if (IsBlittableCopy(handle)) {
                copy_ = BlittableCopy<T>::Read(ctx, self);
                object_ = &copy_;
                return;
            }
        }
        if constexpr (IsEngineObject<T> || IsByReference<T>) {
            keepAlive_ = NativeConvert<T>::Share(ctx, self);
            object_ = keepAlive_.get();
        } else {
            object_ = NativeConvert<T>::Find(ctx, self);
        }
    }

    T& Get() { return *object_; }
    void WriteBack(JSContextRef ctx) {
        if constexpr (BlittableCopy<T>::enabled) {
            if (object_ == &copy_) BlittableCopy<T>::Write(ctx, self_, copy_);
        }
    }

private:
    struct Empty {};
    JSObjectRef self_;
    T* object_ = nullptr;
    [[no_unique_address]] std::conditional_t<BlittableCopy<T>::enabled, T, Empty> copy_{};
    [[no_unique_address]] std::conditional_t<IsEngineObject<T> || IsByReference<T>, std::shared_ptr<T>, Empty> keepAlive_{};
};

template <class R>
JSValueRef Answer(JSContextRef ctx, const R& result) {
    if constexpr (IsByReference<std::remove_cvref_t<R>>) {
        return AnswerShared(ctx, result);
    } else {
        return script::Convert<std::remove_cvref_t<R>>::To(ctx, result);
    }
}

}  // namespace bindings
