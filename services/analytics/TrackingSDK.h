#pragma once
// The product-analytics gate. Only its start-up entry exists so far, which reports that the
// product-analytics service is not started.

namespace Demo1::Runtime {

class TrackingSDK {
public:
    static TrackingSDK& Instance();

    void Init();

private:
    TrackingSDK() = default;
};

}  // namespace Demo1::Runtime
