// The sample game's packs change only with a new resource version: an installed game keeps its
// packs as long as the announced version equals its own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The (version, hash code) lines of the record, in order.
std::vector<std::pair<int, long long>> RecordedVersions() {
    std::ifstream file(fs::path(std::getenv("RIDGEFELL_SOURCE_DIR")) / "game/resource-versions.txt");
    std::vector<std::pair<int, long long>> lines;
    for (std::string line; std::getline(file, line);) {
        // Blank lines and # comments are skipped, and a line that does not start with two numbers
        // is left out without an error.
        if (line.empty() || line.front() == '#') continue;
        std::istringstream fields(line);
        std::pair<int, long long> entry;
        if (fields >> entry.first >> entry.second) lines.push_back(entry);
    }
    return lines;
}

TEST(ResourceVersionTest, ThePacksOfTheBuildAreThoseRecordedForTheirVersion) {
    const auto recorded = RecordedVersions();
    ASSERT_FALSE(recorded.empty()) << "game/resource-versions.txt names no version";
    // Strictly rising, so a version recorded twice fails as well. This order is what makes the
    // last entry the newest one.
    for (std::size_t i = 1; i < recorded.size(); ++i)
        EXPECT_LT(recorded[i - 1].first, recorded[i].first) << "versions are recorded in rising order";

    std::ifstream file(fs::path(RIDGEFELL_BINARY_DIR) / "game-packs/version.json");
    const auto built = nlohmann::json::parse(file);
    const int version = built.at("InternalResourceVersion").get<int>();
    const long long hashCode = built.at("VersionListHashCode").get<long long>();
    // Only the newest record is compared with the build; the check for an empty record above has
    // to come first, as back() needs an entry.
    const auto& [lastVersion, lastHashCode] = recorded.back();
    // If the record ends with version 7, a build of 7 must have the recorded hash code, while a
    // build of 8 fails until its line is added. A build of 6 fails too, even if 6 is recorded
    // further up.
    if (version == lastVersion) {
        EXPECT_EQ(hashCode, lastHashCode)
            << "the sample packs changed without a new resource version: raise InternalResourceVersion in "
               "game/resources.json, build, and add the line this test then names to game/resource-versions.txt";
    } else {
        ADD_FAILURE() << "resource version " << version << " is not recorded: add the line '" << version << " "
                      << hashCode << "' to game/resource-versions.txt";
    }
}

}  // namespace
