/*
 * Tasks that fetch a fact in OnStart and write it to shared variables for the rest of the tree.
 * Those tied to an area take it from Info() and leave their outputs alone when there is none.
 * Where a task has a test branch, TestMode is checked before any TSBridge call.
 * GetGlobalTimeAction and GetWashCapacityAction have no such branch and ask the scripts in either
 * mode; GetSexAction and GetSubIndexAction read the actor and the behaviour instead.
 */
#include "park/tasks/AreaQueryActions.h"

#include "park/props/ActorInfo.h"
#include "platform/behavior/TaskFields.h"
#include "platform/engine/Log.h"
#include "startup/bridge/TSBridge.h"

using Ridgefell::TSBridge;

void GetCircleTimeAction::ReadFields(const engine::TaskFields& fields) {
    fields.Read("Result", Result);
    fields.Read("isImmediately", isImmediately);
}

void GetCircleTimeAction::OnStart() {
    const auto info = Info();
    if (!info) return;
    if (info->TestMode) {
        // Test mode writes Result only; isImmediately keeps the value it had.
        Result.SetValue(info->TestUpgradeData->CircleTime);
        return;
    }
    // ValueName is virtual, so GetRankCircleTimeAction runs this same method and only the name of
    // the requested value differs.
    const auto [value, immediately] = TSBridge::GetAreaFloatData(ValueName(), info->Category, info->Serial, info->Subtype);
    Result.SetValue(value);
    isImmediately.SetValue(immediately);
}

namespace BehaviorLogic {

void GetGlobalTimeAction::ReadFields(const engine::TaskFields& fields) {
    fields.Read("globalName", globalName);
    fields.Read("Duration", Duration);
}

void GetGlobalTimeAction::OnStart() { Duration.SetValue(TSBridge::GetGlobalTime(globalName)); }

void GetLevelAction::ReadFields(const engine::TaskFields& fields) {
    // Presence is recorded separately because an absent Subtype and an empty one cannot be told
    // apart by value later.
    hasSubtype_ = fields.Has("Subtype");
    fields.Read("Subtype", Subtype);
    fields.Read("Level", Level);
    fields.Read("RankLevle", RankLevle);
}

void GetLevelAction::OnStart() {
    const auto info = Info();
    if (!info) return;
    if (info->TestMode) {
        // Test mode asks whether the field was given, the script branch below whether its value is
        // non-empty. A Subtype given as empty text thus sets Level to CurLevel here but leaves
        // Level unchanged outside test mode.
        if (hasSubtype_) Level.SetValue(info->TestUpgradeData->CurLevel);
        RankLevle.SetValue(info->TestUpgradeData->CurRankLevel);
        return;
    }
    if (!Subtype.Value().empty())
        Level.SetValue(TSBridge::GetAreaIntData("Level", info->Category, info->Serial, Subtype.Value()));
    // The rank level belongs to the area as a whole and takes no subtype, so it is written even
    // when Level is skipped.
    RankLevle.SetValue(TSBridge::GetAreaRankIntData("Level", info->Category, info->Serial));
}

void GetPlaceIndexAction::ReadFields(const engine::TaskFields& fields) { fields.Read("PlaceIndex", PlaceIndex); }

void GetPlaceIndexAction::OnStart() {
    if (const auto info = Info())
        PlaceIndex.SetValue(info->TestMode ? info->TestUpgradeData->PlaceIndex : info->PlaceIndex);
}

void GetSexAction::ReadFields(const engine::TaskFields& fields) { fields.Read("Sex", Sex); }

void GetSexAction::OnStart() {
    const auto actor = GetActor();
    const auto actorInfo = actor ? actor->GetComponent<Ridgefell::ActorInfo>() : engine::Handle<Ridgefell::ActorInfo>{};
    // The actor is tested first because the second message needs its name. Both errors fall
    // through to the write below, so Sex is set on every path and a stored 0 may also mean that
    // the lookup failed.
    if (!actor) engine::Log::Error("获取游客性别错误，没有游客数据");
    else if (!actorInfo) engine::Log::Error("获取游客性别错误，" + actor->name() + "没有挂载脚本ActorInfo");
    Sex.SetValue(actorInfo ? actorInfo->Sex : 0);
}

void GetSubIndexAction::ReadFields(const engine::TaskFields& fields) { fields.Read("SubIndex", SubIndex); }

void GetSubIndexAction::OnStart() {
    if (const auto behavior = Behavior()) SubIndex.SetValue(behavior->SubIndex());
}

void GetUpgradeIndexAction::ReadFields(const engine::TaskFields& fields) {
    hasSubtype_ = fields.Has("Subtype");
    fields.Read("Subtype", Subtype);
    fields.Read("Index", Index);
}

void GetUpgradeIndexAction::OnStart() {
    const auto info = Info();
    if (!info) return;
    // hasSubtype_ counts only outside test mode: without the field the index is 0 and the scripts
    // are not called, while a field that is present but empty is still passed to them.
    if (info->TestMode) Index.SetValue(info->TestUpgradeData->UpgradeIndex);
    else Index.SetValue(hasSubtype_ ? static_cast<int>(TSBridge::GetUpgradeIndex(info->Category, info->Serial, Subtype.Value())) : 0);
}

void GetWashCapacityAction::ReadFields(const engine::TaskFields& fields) { fields.Read("Capacity", Capacity); }

void GetWashCapacityAction::OnStart() {
    if (const auto info = Info()) Capacity.SetValue(TSBridge::GeWashCapacity(info->Category, info->Serial));
}

}  // namespace BehaviorLogic
