#pragma once
// Reflection access for native types without a generated binding: a type lists its members
// by name (fields and methods through member pointers), and scripts reach an object of it
// through a dynamic lookup of the member name on each access.
//
//   env.RegisterReflected(Reflected<Task>("Task").Field("Status", &Task::Status)
//                                                 .Method("GetVariable", &Task::GetVariable));
//   JSValueRef task = env.Reflect(std::make_shared<Task>());

#include "platform/script/DelegateShapes.h"
#include "platform/script/NativeHandle.h"
#include "platform/script/RuntimeType.h"

#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace script {

struct ReflectedMember {
    // Fields have get and set and their declared type's tag; methods have call.
    std::function<JSValueRef(JSContextRef, void*)> get;
    std::function<void(JSContextRef, void*, JSValueRef)> set;
    std::function<JSValueRef(JSContextRef, void*, size_t, const JSValueRef*)> call;
    TypeTag declaredType = 0;
};

struct ReflectedType {
    std::string name;
    TypeTag tag = 0;
    std::vector<std::string> memberNames;
    std::vector<ReflectedMember> members;

    // Index of the member named `name`, or -1.
    int Find(const std::string& memberName) const;
};

template <class T>
class Reflected {
public:
    explicit Reflected(std::string name) { 
        type_.name = std::move(name);
        type_.tag = TypeTagOf<T>();
     }

    template <class M>
    Reflected& Field(std::string name, M T::*field) {
        ReflectedMember member;
        member.get = [field](JSContextRef ctx, void* self) {
            return Convert<M>::To(ctx, static_cast<T*>(self)->*field);
        };
        member.set = [field](JSContextRef ctx, void* self, JSValueRef value) {
            static_cast<T*>(self)->*field = Convert<M>::From(ctx, value);
        };
        member.declaredType = DeclaredTypeTagOf<M>();
        return Add(std::move(name), std::move(member));
    }

    template <class R, class... A>
    Reflected& Method(std::string name, R (T::*method)(A...)) {
        return AddMethod<R, A...>(std::move(name), [method](T* self, A... args) { return (self->*method)(args...); });
    }
    template <class R, class... A>
    Reflected& Method(std::string name, R (T::*method)(A...) const) {
        return AddMethod<R, A...>(std::move(name), [method](T* self, A... args) { return (self->*method)(args...); });
    }

    const ReflectedType& Type() const { return type_; }

private:
    Reflected& Add(std::string name, ReflectedMember member) {
        type_.memberNames.push_back(std::move(name));
        type_.members.push_back(std::move(member));
        return *this;
    }

    template <class R, class... A, class Invoke>
    Reflected& AddMethod(std::string name, Invoke invoke) {
        ReflectedMember member;
        member.call = [invoke](JSContextRef ctx, void* self, size_t argc, const JSValueRef* argv) {
            return Invoker<R, A...>::Run(ctx, static_cast<T*>(self), invoke, argc, argv, std::index_sequence_for<A...>{});
        };
        return Add(std::move(name), std::move(member));
    }

    // Missing arguments read as undefined.
    template <class R, class... A>
    struct Invoker {
        template <class Invoke, std::size_t... I>
        static JSValueRef Run(JSContextRef ctx, T* self, const Invoke& invoke, size_t argc, const JSValueRef* argv,
                              std::index_sequence<I...>) {
            auto argument = [&](size_t i) { return i < argc ? argv[i] : JSValueMakeUndefined(ctx); };
            if constexpr (std::is_void_v<R>) {
                invoke(self, Convert<std::decay_t<A>>::From(ctx, argument(I))...);
                return JSValueMakeUndefined(ctx);
            } else {
                return Convert<std::decay_t<R>>::To(ctx, invoke(self, Convert<std::decay_t<A>>::From(ctx, argument(I))...));
            }
        }
    };

    ReflectedType type_;
};

}  // namespace script
