#pragma once
// The A/B test configuration, the built-in resource "ABTestSO": whether players are split
// into test groups, whether a tag assigned under an earlier application version is dropped,
// and the tags to draw from. TestTag and the three operations below serve the asset's editing;
// the running game reads only Enable, Clear and Tags.

#include <memory>
#include <string>
#include <vector>

namespace Ridgefell {

struct ABTestSO {
    bool Enable = false;
    bool Clear = true;
    std::vector<std::string> Tags;
    std::string TestTag;

    // The asset, or null when it is missing, of another type, or its fields do not fit.
    static std::shared_ptr<const ABTestSO> LoadBuiltin();

    // "Random" followed by the tags, in a new list.
    std::vector<std::string> GetTestTags() const;
    // A test tag that the tags no longer hold becomes "Random".
    void OnTagsChanged();
    // True when the list has more than one entry.
    static bool CheckTagsInput(const std::vector<std::string>& tags) { return tags.size() > 1; }
};

}  // namespace Ridgefell
