#include "tests/platform/script/ScriptFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace script_testing {
namespace {

using DebuggerTest = ScriptFixture;

TEST_F(DebuggerTest, WithoutPortTheContinuationRunsAtOnce) {
    bool attached = false;
    env.WaitDebugger([&] { attached = true; });
    EXPECT_TRUE(attached);
    EXPECT_FALSE(JSGlobalContextIsInspectable(env.Context()));
}

// Binds an ephemeral loopback port and frees it, so that the environment can take it.
int FreeLoopbackPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

bool Connect(int port) {
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(client);
    return connected;
}

TEST(DebuggerWait, ResumesOnTickOnceADebuggerConnectsOnLoopback) {
    engine::LogCapture log;
    const int port = FreeLoopbackPort();
    script::ScriptEnv env(std::make_shared<MemoryLoader>(), port);
    EXPECT_TRUE(JSGlobalContextIsInspectable(env.Context()));
    int attached = 0;
    env.WaitDebugger([&] { ++attached; });
    env.Tick();
    EXPECT_EQ(attached, 0);

    ASSERT_TRUE(Connect(port));
    for (int i = 0; i < 200 && attached == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        env.Tick();
    }
    EXPECT_EQ(attached, 1);
    env.Tick();
    EXPECT_EQ(attached, 1);
}

TEST(DebuggerWait, DisposeWhileWaitingStopsTheListener) {
    engine::LogCapture log;
    const int port = FreeLoopbackPort();
    {
        script::ScriptEnv env(std::make_shared<MemoryLoader>(), port);
        env.WaitDebugger([] { FAIL() << "no debugger connected"; });
    }
    EXPECT_FALSE(Connect(port));
}

}  // namespace
}  // namespace script_testing
