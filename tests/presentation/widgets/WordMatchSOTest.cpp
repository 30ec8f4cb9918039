/*
 * Parses small JSON assets in memory and checks that a well-formed one becomes a data object with
 * its curve, while a null, foreign or malformed one gives nothing.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/framework/scenefile/AssetFiles.h"
#include "presentation/widgets/WordMatchSO.h"

namespace {

TEST(WordMatchSOTest, TheAssetGivesItsCurve) {
    const auto asset = framework::AssetFiles::Parse(
        "Assets/_Project_Assets/SO/WordMatch",
        R"({"$type": "WordMatchSO", "Curve": [{"time": 0, "value": 0}, {"time": 1, "value": 2}]})");
    const auto data = WordMatchSO::FromAsset(asset);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Curve.length(), 2);
    EXPECT_EQ(data->Curve.Evaluate(1.0f), 2.0f);
    // The implicit conversion is the real check: it compiles only while the type derives publicly
    // from SOBase.
    const Ridgefell::SOBase* base = data.get();
    EXPECT_NE(base, nullptr);
}

TEST(WordMatchSOTest, OtherAssetsAndBadCurvesGiveNothing) {
    // The capture must exist before the bad asset is converted, or its warning would be missed.
    // The warning has to name the asset's path.
    engine::LogCapture log;
    EXPECT_FALSE(WordMatchSO::FromAsset(nullptr));
    EXPECT_FALSE(WordMatchSO::FromAsset(framework::AssetFiles::Parse("Assets/Note", R"({"$type": "TextAsset", "text": ""})")));
    EXPECT_FALSE(WordMatchSO::FromAsset(framework::AssetFiles::Parse("Assets/Bad", R"({"$type": "WordMatchSO", "Curve": 3})")));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Assets/Bad"));
}

}  // namespace
