/*
 * Loads data tables by name and checks the row type, the table name and the rows that result. The
 * name is split at the underscore: the first part picks a registered row class, the optional
 * second part names the table. The table then reads its asset over the following frames and
 * reports success through the event component, where the fixture collects it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/datatable/DataRowTypes.h"
#include "platform/framework/datatable/DataTableComponent.h"
#include "platform/framework/datatable/DataTableEvents.h"
#include "startup/loaders/AssetUtility.h"
#include "startup/loaders/DataTableExtension.h"
#include "tests/startup/loaders/LoadersFixture.h"
#include "tests/support/TrailRow.h"

namespace {

using Ridgefell::DataTableExtension;

class DataTableLoaderTest : public loaders_testing::LoadersTest {
protected:
    DataTableLoaderTest() {
        // Row classes are looked up by name at load time, so this must come before the first
        // LoadDataTable.
        framework::DataRowTypes::Register<Ridgefell::DRTrail>();
        tables = engine::SceneObject::Create("DataTable")->AddComponent<framework::DataTableComponent>();
        // Notes each loaded asset and marks those whose user data is "trails", which shows that
        // the data travels from the request to the event.
        framework::GetFrameworkComponent<framework::EventComponent>()->Subscribe<framework::LoadDataTableSuccessEventArgs>(
            [this](const auto& e) { loaded.push_back(e.DataTableAssetName + (e.UserData.Is("trails") ? " trails" : "")); });
        // The raw string leaves \t and \n to the JSON parser, which turns them into the tabs and
        // line ends of the table. The line starting with # is no row, so two rows remain.
        WriteAsset(Ridgefell::AssetUtility::GetDataTableAsset("Trail", false),
                   R"({"$type": "TextAsset", "text": "#\tId\tName\n1\tMeadow\n2\tBirch Run\n"})");
    }

    engine::Handle<framework::DataTableComponent> tables;
    std::vector<std::string> loaded;
};

TEST_F(DataTableLoaderTest, TheNameGivesTheRowTypeAndTheTableWhichReadsItsAsset) {
    const std::string asset = Ridgefell::AssetUtility::GetDataTableAsset("Trail", false);
    // "Trail_Easy" becomes row type Ridgefell.DRTrail and table "Easy"; plain "Trail" gives the
    // same row type with an empty table name. Both can therefore read one asset and stay separate
    // tables.
    DataTableExtension::LoadDataTable(*tables, "Trail_Easy", asset, framework::UserData("trails"));
    DataTableExtension::LoadDataTable(*tables, "Trail", asset, {});
    Step(3);
    const auto easy = tables->GetDataTable("Ridgefell.DRTrail", "Easy");
    ASSERT_TRUE(easy);
    ASSERT_EQ(easy->Count(), 2);
    // Rows are fetched by their Id, not by position.
    EXPECT_EQ(dynamic_cast<const Ridgefell::DRTrail&>(*easy->GetDataRow(2)).name, "Birch Run");
    EXPECT_EQ(tables->GetDataTable("Ridgefell.DRTrail", "")->Count(), 2);
    EXPECT_EQ(loaded, (std::vector<std::string>{asset + " trails", asset}));
}

TEST_F(DataTableLoaderTest, AnInvalidNameOrAnUnknownRowTypeMakesNoTable) {
    struct Case {
        const char* name;
        engine::LogLevel level;
        const char* message;
    };
    // An empty name and one with three parts fail on their form. "Lift_Main" is well formed and
    // fails later, because no DRLift is registered, hence the error instead of a warning.
    for (const Case& c : {Case{"", engine::LogLevel::Warning, "Data table name is invalid."},
                          Case{"Trail_Easy_Hard", engine::LogLevel::Warning, "Data table name is invalid."},
                          Case{"Lift_Main", engine::LogLevel::Error,
                               "Can not get data row type with class name 'Ridgefell.DRLift'."}}) {
        const engine::LogCapture log;
        DataTableExtension::LoadDataTable(*tables, c.name, "Assets/_Project_Assets/DataTables/Trail.txt", {});
        EXPECT_TRUE(log.Contains(c.level, c.message)) << c.name;
        // A refused request must not leave an empty table behind.
        EXPECT_EQ(tables->Count(), 0) << c.name;
    }
}

}  // namespace
