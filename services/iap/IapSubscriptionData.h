#pragma once
// The subscription record of one subscription product: subscribed, expired, cancelled and
// auto-renewing flags and the expiry date (UTC), persistent under the value's name, "_" and the
// product id. UpdateData refreshes them from the store's subscription information and tells
// `onSubscriptionStateChange` when the subscribed answer changed. Main thread only; once the
// IapObj that made it is gone, UpdateData does nothing.

#include <functional>
#include <memory>
#include <string>

#include "persistence/observable/PersistentProperty.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Handle.h"

namespace Ridgefell {

class IapObj;

class IapSubscriptionData {
public:
    IapSubscriptionData(IapObj& iapObj, std::string productId);

    void UpdateData();
    bool IsSubscribed() const;
    // Seconds until the expiry date, 0 once it has passed.
    double GetRemainTime() const;
    engine::DateTime GetExpireDate() const;
    std::string GetPersistentKey(const std::string& name) const { return name + "_" + _productId; }

    std::function<void(bool)> onSubscriptionStateChange;

private:
    void SetState(bool subscribed, bool expired, bool cancelled, bool autoRenewing);
    void ReportChange(bool wasSubscribed);

    engine::Handle<IapObj> _iapObj;
    std::string _productId;
    std::shared_ptr<BoolPersistentProperty> _is_subscribed;
    std::shared_ptr<BoolPersistentProperty> _is_expired;
    std::shared_ptr<BoolPersistentProperty> _is_cancelled;
    std::shared_ptr<BoolPersistentProperty> _is_auto_renewing;
    std::shared_ptr<DateTimePersistentProperty> _subscriptionExpireDate;
};

}  // namespace Ridgefell
