/*
 * Runs a table of addresses through LocalFilePath and compares each result with the expected path
 * or nullopt.
 */
#include <gtest/gtest.h>

#include "platform/framework/webrequest/LocalFileAddress.h"

namespace {

TEST(LocalFileAddressTest, PackageAndFileAddressesNameFilesAndOthersNone) {
    const struct {
        const char* address;
        std::optional<std::string> path;
    } cases[] = {
        {"jar:file:///opt/game!/assets/assetpack/base.zip", "/opt/game/assets/assetpack/base.zip"},
        {"jar:file://game!/assets/assetpack/baseA.zip", "game/assets/assetpack/baseA.zip"},
        {"file:///opt/game/base.zip", "/opt/game/base.zip"},
        {"jar:file:///opt/game/base.zip", std::nullopt},  // no entry in the package
        {"http://127.0.0.1/base.zip", std::nullopt},
        {"https://cdn.example/jar:file://x!/y", std::nullopt},
    };
    // The streamed address tells which row failed.
    for (const auto& [address, path] : cases) EXPECT_EQ(framework::LocalFilePath(address), path) << address;
}

}  // namespace
