/*
 * Lists the callback signatures that scripts may use and makes them searchable at run time. Each
 * entry pairs a key, made of the action flag and a list of type indexes, with a function that
 * performs the matching templated registration. Callers either walk the whole list or turn names
 * into type indexes with FindShapeType and pass them to FindDelegateShape. The shape list and the
 * name table are separate, so a new type has to be entered in both before it can be found by name.
 */
#include "startup/scripthost/DelegateShapeCatalog.h"

#include <cstdint>
#include <map>
#include <memory>

#include "platform/engine/Handle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/framework/resource/LoadAssetCallbacks.h"
#include "platform/framework/resource/ResourceRecord.h"
#include "platform/script/ScriptValue.h"
#include "startup/bridge/TSBridge.h"
#include "startup/loaders/TsPanel.h"

namespace Ridgefell {
// A declaration is enough for these two, because the shapes mention them only inside a handle or a
// shared pointer.
class FallInfo;
class TopListCellView;
}

namespace StaticWrap {
namespace {

using std::string;
using SceneRef = engine::Handle<engine::Scene>;
using SceneObjectRef = engine::Handle<engine::SceneObject>;
using TransformRef = engine::Handle<engine::Transform>;
using RideManagerRef = engine::Handle<Ridgefell::RideManager>;
using FallInfoRef = std::shared_ptr<Ridgefell::FallInfo>;
using ResourceGroupRef = std::shared_ptr<framework::ResourceGroup>;
using TsPanelRef = engine::Handle<Ridgefell::TsPanel>;
using TSActionRef = std::shared_ptr<BehaviorLogic::TSAction>;
using TopListCellViewRef = engine::Handle<Ridgefell::TopListCellView>;

// The key holds the argument types in order, and Action<>() has an empty one. typeid ignores
// references and top-level const, so Action<const string&> and Action<string> share the key
// {string}, although each registers its own signature.
template <class... A>
DelegateShape Action() {
    return {true, {typeid(A)...}, [](script::ScriptEnv& env) { env.RegisterAction<A...>(); }};
}

// The template takes the result first, as RegisterFunction does, but the key puts it last.
// Func<RideManagerRef, string, int> therefore has the key {string, int, RideManagerRef}, the order
// in which UsingFunc expects its names.
template <class R, class... A>
DelegateShape Func() {
    return {false, {typeid(A)..., typeid(R)}, [](script::ScriptEnv& env) { env.RegisterFunction<R, A...>(); }};
}

// Takes the name from engine::TypeName, so the table follows the engine's own spelling. Types that
// scripts hold through a handle or shared pointer are entered by hand instead, since their key is
// the plain type's name while the index is that of the wrapper.
template <class T>
std::pair<const string, std::type_index> Named() {
    return {engine::TypeName(typeid(T)), typeid(T)};
}

}  // namespace

const std::vector<DelegateShape>& DelegateShapes() {
    // Built once on the first call and never changed afterwards, which keeps the pointers returned
    // by FindDelegateShape valid until the program exits. Order matters where two entries share a
    // key, because the lookup takes the first: a search for an action with {string} finds the
    // const string& entry.
    static const std::vector<DelegateShape> shapes = {
        // The plain callback without arguments.
        Action<>(),
        Action<ResourceGroupRef, bool>(),
        Action<Ridgefell::ProgressBarParam>(),
        Action<bool>(),
        Action<double>(),
        Action<int>(),
        // The leaderboard list's cells: one to fill for a data index, one whose visibility changed.
        Action<int, TopListCellViewRef>(),
        Action<TopListCellViewRef>(),
        Action<std::int64_t>(),
        Action<float>(),
        Action<float, float>(),
        Action<float, string>(),
        // A text handed over by reference (the cloud save's upload record).
        Action<const string&>(),
        Action<string>(),
        Action<string, framework::Asset>(),
        Action<string, bool>(),
        Action<string, bool, string>(),
        Action<string, float>(),
        // Also the ride's riding-level display: the current and the next fragment.
        Action<string, string>(),
        Action<string, TSActionRef>(),
        Action<string, string, bool>(),
        Action<string, string, engine::LogLevel>(),
        Action<unsigned int>(),
        Action<std::uint64_t>(),
        Action<engine::Color>(),
        Action<engine::Quaternion>(),
        Action<engine::Rect>(),
        Action<SceneRef>(),
        Action<SceneRef, engine::LoadSceneMode>(),
        Action<SceneRef, SceneRef>(),
        Action<TransformRef, string, float>(),
        Action<TsPanelRef>(),
        // A world tap handler (RayManager).
        Action<TransformRef>(),
        Action<engine::Vector2>(),
        Action<engine::Vector3>(),
        Action<engine::Vector4>(),

        Func<SceneObjectRef, Ridgefell::CircleParam>(),
        Func<bool>(),
        Func<double>(),
        Func<int>(),
        Func<bool, int>(),
        Func<int, int, int>(),
        Func<std::int64_t>(),
        Func<float>(),
        Func<float, float, float, float, float>(),
        Func<engine::Vector3, float>(),
        Func<RideManagerRef, string, int>(),
        // The ride's fall information of a fragment (null: no fall).
        Func<FallInfoRef, string>(),
        Func<char, string, int, char>(),
        Func<int, string, int>(),
        Func<float, string, int>(),
        Func<int, string, int, string>(),
        Func<float, string>(),
        Func<int, string, string, int>(),
        Func<int, string, string, int, string>(),
        Func<string, string, string, int, string>(),
        Func<SceneObjectRef, string, string, int, string>(),
        Func<unsigned int>(),
        Func<std::uint64_t>(),
        Func<engine::Color>(),
        Func<bool, engine::LogLevel, script::ScriptValue>(),
        Func<engine::Quaternion>(),
        Func<engine::Rect>(),
        Func<engine::Vector2>(),
        Func<engine::Vector3>(),
        Func<engine::Vector4>(),
    };
    return shapes;
}

// Number, order and types must all match, so {float, string} and {string, float} are different
// shapes. The flag is part of the comparison because Action<bool> and Func<bool> both have the key
// {bool}. No conversion is tried; an int does not match a float.
const DelegateShape* FindDelegateShape(bool isAction, const std::vector<std::type_index>& types) {
    for (const DelegateShape& shape : DelegateShapes())
        if (shape.isAction == isAction && shape.types == types) return &shape;
    return nullptr;
}

// Names must match exactly, including case and namespace. "long" and "unsigned long" stand for the
// 64-bit types whatever the platform's own long is, and "engine::Transform" yields the index of
// the handle, not of the object, because the shapes are keyed by handles.
std::optional<std::type_index> FindShapeType(const string& fullName) {
    static const std::map<string, std::type_index> types = {
        {"bool", typeid(bool)},
        {"char", typeid(char)},
        {"int", typeid(int)},
        {"unsigned int", typeid(unsigned int)},
        {"long", typeid(std::int64_t)},
        {"unsigned long", typeid(std::uint64_t)},
        {"float", typeid(float)},
        {"double", typeid(double)},
        {"std::string", typeid(string)},
        Named<engine::LogLevel>(),
        Named<engine::LoadSceneMode>(),
        Named<engine::Color>(),
        Named<engine::Quaternion>(),
        Named<engine::Rect>(),
        Named<engine::Vector2>(),
        Named<engine::Vector3>(),
        Named<engine::Vector4>(),
        {"engine::Scene", typeid(SceneRef)},
        {"engine::SceneObject", typeid(SceneObjectRef)},
        {"engine::Transform", typeid(TransformRef)},
        {"Ridgefell::RideManager", typeid(RideManagerRef)},
        {"Ridgefell::FallInfo", typeid(FallInfoRef)},
        {"BehaviorLogic::TSAction", typeid(TSActionRef)},
        {"framework::ResourceGroup", typeid(ResourceGroupRef)},
        // Any script value, where a callback takes an object of any kind.
        {"script::ScriptValue", typeid(script::ScriptValue)},
        Named<Ridgefell::CircleParam>(),
        Named<Ridgefell::ProgressBarParam>(),
    };
    // Uses find rather than operator[], as a type_index has no default value to insert for an
    // unknown name.
    const auto found = types.find(fullName);
    if (found == types.end()) return std::nullopt;
    return found->second;
}

}  // namespace StaticWrap
