#include "services/iap/IapSubscriptionData.h"

#include <exception>
#include <optional>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/sdk/StoreSdk.h"
#include "services/iap/IapObj.h"

namespace Ridgefell {

namespace {

const engine::DateTime zero(engine::DateTime::UnixEpochTicks, engine::DateTimeKind::Utc);

}  // namespace

IapSubscriptionData::IapSubscriptionData(IapObj& iapObj, std::string productId)
    : _iapObj(engine::Handle<IapObj>::From(&iapObj)),
      _productId(std::move(productId)),
      _is_subscribed(BoolPersistentProperty::Create(GetPersistentKey("_is_subscribed"), false)),
      _is_expired(BoolPersistentProperty::Create(GetPersistentKey("_is_expired"), true)),
      _is_cancelled(BoolPersistentProperty::Create(GetPersistentKey("_is_cancelled"), true)),
      _is_auto_renewing(BoolPersistentProperty::Create(GetPersistentKey("_is_auto_renewing"), false)),
      _subscriptionExpireDate(DateTimePersistentProperty::Create(GetPersistentKey("_subscriptionExpireDate"),
                                                                 engine::DateTime::MinValue())) {}

void IapSubscriptionData::UpdateData() {
    const sdk::Product* product = _iapObj ? _iapObj->GetProduct(_productId) : nullptr;
    if (!product) return;
    std::optional<sdk::SubscriptionInfo> info;
    bool hasReceipt = product->hasReceipt();
    if (hasReceipt) {
        try {
            info = sdk::StoreSdk::ReadSubscriptionInfo(*product);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("更新订阅数据错误:") + error.what());
            hasReceipt = false;
        }
    }
    const bool wasSubscribed = IsSubscribed();
    if (hasReceipt && info) {
        SetState(info->isSubscribed == sdk::Tristate::True, info->isExpired == sdk::Tristate::True,
                 info->isCancelled == sdk::Tristate::True, info->isAutoRenewing == sdk::Tristate::True);
        _subscriptionExpireDate->Value(info->expireDate.ToUniversalTime());
        ReportChange(wasSubscribed);
    } else if (hasReceipt) {
        SetState(false, true, true, false);
    } else if (!(engine::Application::isEditor() && engine::Application::platform() == "WindowsEditor")) {
        SetState(false, true, true, false);
        ReportChange(wasSubscribed);
    }
}

void IapSubscriptionData::SetState(bool subscribed, bool expired, bool cancelled, bool autoRenewing) {
    _is_subscribed->Value(subscribed);
    _is_expired->Value(expired);
    _is_cancelled->Value(cancelled);
    _is_auto_renewing->Value(autoRenewing);
}

void IapSubscriptionData::ReportChange(bool wasSubscribed) {
    const bool subscribed = IsSubscribed();
    if (subscribed != wasSubscribed && onSubscriptionStateChange) onSubscriptionStateChange(subscribed);
}

bool IapSubscriptionData::IsSubscribed() const { return !_is_expired->Value() && GetRemainTime() > 0; }

double IapSubscriptionData::GetRemainTime() const {
    const double remain = (_subscriptionExpireDate->Value() - zero).TotalSeconds() -
                          (engine::DateTime::UtcNow() - zero).TotalSeconds();
    return remain > 0 ? remain : 0;
}

engine::DateTime IapSubscriptionData::GetExpireDate() const { return _subscriptionExpireDate->Value(); }

}  // namespace Ridgefell
