#pragma once
// The A/B test configuration, the built-in resource "ABTestSO": whether players are split
// into test groups, whether a tag assigned under an earlier application version is dropped,
// and the tags to draw from.

#include <memory>
#include <string>
#include <vector>

namespace Ridgefell {

struct ABTestSO {
    bool Enable = false;
    bool Clear = true;
    std::vector<std::string> Tags;

    // The asset, or null when it is missing, of another type, or its fields do not fit.
    static std::shared_ptr<const ABTestSO> LoadBuiltin();
};

}  // namespace Ridgefell
