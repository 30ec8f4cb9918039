#pragma once
// The remote-configuration facade. Only its start-up entry exists so far, which reports that
// remote configuration is not started.

namespace Demo1::Runtime {

class AppServer {
public:
    static AppServer& Instance();

    void Init(bool uselocalData);

private:
    AppServer() = default;
};

}  // namespace Demo1::Runtime
