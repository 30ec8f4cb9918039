/*
 * Checks data tables from creation by row type and name, through parsing, to loading their text
 * from an asset. DRTrail is the row type under test: the table splits the text into lines and each
 * row parses its own. ParseData answers at once, while ReadData fetches an asset in later frames
 * and reports through a success or failure event, which the fixture turns into strings in the
 * order they arrive. The row type has to be registered before a table of it can be created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/FrameDriver.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/components/BaseComponent.h"
#include "platform/framework/datatable/DataRowTypes.h"
#include "platform/framework/datatable/DataTableComponent.h"
#include "platform/framework/datatable/DataTableEvents.h"
#include "platform/framework/event/EventComponent.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "tests/support/DataFolderEngine.h"

namespace datatable_testing {

// "<id>\t<name>\t<length>".
class DRTrail : public framework::DataRowBase {
public:
    int Id() const override { return id; }
    bool ParseDataRow(const std::string& dataRowString, const framework::UserData&) override {
        const auto first = dataRowString.find('\t');
        // When there is no first tab, first is npos and first + 1 wraps to 0. The search then runs
        // over the whole string and finds nothing either, so the check below catches both cases.
        const auto second = dataRowString.find('\t', first + 1);
        if (first == std::string::npos || second == std::string::npos) return false;
        // std::stoi and std::stof throw when no number can be read or it is out of range.
        // Returning false instead lets the table report the row and stop.
        try {
            id = std::stoi(dataRowString.substr(0, first));
            length = std::stof(dataRowString.substr(second + 1));
        } catch (const std::exception&) {
            return false;
        }
        // For "3\tBirch Run\t2" the tabs are at 1 and 11, so nine characters are taken from
        // position 2: "Birch Run".
        name = dataRowString.substr(first + 1, second - first - 1);
        return true;
    }

    int id = 0;
    std::string name;
    float length = 0;
};

// Row types are looked up by this text, with a dot between namespace and class instead of "::".
const std::string kTrail = "datatable_testing.DRTrail";
constexpr const char* kAsset = "Assets/_Project_Assets/DataTables/Trail.txt";

class DataTableTest : public ::testing::Test {
protected:
    DataTableTest() {
        framework::DataRowTypes::Register<DRTrail>();

        auto framework = engine::SceneObject::Create("GameFramework");
        // In this mode assets are read from the files that WriteAsset creates, so no resource
        // packs have to be built.
        framework->AddComponent<framework::BaseComponent>()->SetEditorResourceMode(true);
        events = framework->AddComponent<framework::EventComponent>();
        framework->AddComponent<framework::ResourceComponent>();
        tables = framework->AddComponent<framework::DataTableComponent>();
        events->Subscribe<framework::LoadDataTableSuccessEventArgs>([this](const auto& e) {
            // The suffix shows whether the user data given to ReadData came back with the event.
            outcomes.push_back("success " + e.DataTableAssetName + (e.UserData.Is("loader") ? " (loader)" : ""));
        });
        events->Subscribe<framework::LoadDataTableFailureEventArgs>([this](const auto& e) {
            outcomes.push_back("failure " + e.DataTableAssetName + (e.UserData.Is("loader") ? " (loader)" : ""));
        });
        // Runs one frame before the test body, so that the components have been through a frame
        // when the test uses them.
        driver.Step(0.02f);
    }
    void WriteAsset(const std::string& assetPath, const std::string& text) const { data.WriteAsset(assetPath, text); }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) driver.Step(0.02f);
    }
    static const DRTrail& Row(const framework::DataTable& table, int id) {
        // The id must be in the table: GetDataRow gives null for an unknown one, and this
        // dereferences it. Tests check the count first. A row of another type would throw
        // std::bad_cast.
        return dynamic_cast<const DRTrail&>(*table.GetDataRow(id));
    }

    testing_support::DataFolderEngine data;
    engine::FrameDriver driver;
    engine::Handle<framework::EventComponent> events;
    engine::Handle<framework::DataTableComponent> tables;
    std::vector<std::string> outcomes;
    engine::LogCapture log;
};

TEST_F(DataTableTest, TextRowsSkipHeadersBlankLinesAndLineEnds) {
    const auto table = tables->CreateDataTable(kTrail, "Easy");
    ASSERT_TRUE(table);
    // Five lines give two rows: the two starting with "#" and the empty one are skipped, and both
    // "\r\n" and "\n" end a line.
    EXPECT_TRUE(table->ParseData("#\tTrails\n#\tId\tName\tLength\r\n\n1\tMeadow\t1.5\r\n3\tBirch Run\t2\n", {}));
    ASSERT_EQ(table->Count(), 2);
    EXPECT_EQ(Row(*table, 1).name, "Meadow");
    EXPECT_FLOAT_EQ(Row(*table, 1).length, 1.5f);
    EXPECT_EQ(Row(*table, 3).name, "Birch Run");
    EXPECT_FALSE(table->HasDataRow(2));
    EXPECT_EQ(table->GetDataRow(2), nullptr);
    EXPECT_EQ(table->FullName(), kTrail + ".Easy");
}

TEST_F(DataTableTest, ARowThatCanNotBeAddedStopsTheRead) {
    struct Case {
        const char* text;
        const char* warning;
    };
    // The second line of each text is bad, once for an id that is no number and once for an id
    // already taken. The valid third line must not be reached.
    for (const Case& c : {Case{"1\tMeadow\t1\nx\tBroken\t2\n4\tLast\t3", "Can not parse data row string 'x\tBroken\t2'."},
                          Case{"1\tMeadow\t1\n1\tAgain\t2\n4\tLast\t3", "Already exist '1' in data table"}}) {
        // Type and name together may exist only once, so the second round has to remove the first
        // round's table. In the first round there is nothing to remove.
        tables->DestroyDataTable(kTrail, "");
        const auto table = tables->CreateDataTable(kTrail, "");
        // A new capture per round keeps one case's warning from satisfying the other.
        const engine::LogCapture capture;
        EXPECT_FALSE(table->ParseData(c.text, {})) << c.text;
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, c.warning)) << c.text;
        EXPECT_EQ(table->Count(), 1) << "the rows before the bad one stay, none after it";
        EXPECT_EQ(Row(*table, 1).name, "Meadow");
    }
}

TEST_F(DataTableTest, TablesAreKnownByRowTypeAndName) {
    EXPECT_EQ(tables->CreateDataTable("datatable_testing.DRNone", ""), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Data row type 'datatable_testing.DRNone' is invalid."));

    const auto easy = tables->CreateDataTable(kTrail, "Easy");
    const auto plain = tables->CreateDataTable(kTrail, "");
    ASSERT_TRUE(easy && plain);
    EXPECT_EQ(tables->CreateDataTable(kTrail, "Easy"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Already exist data table '" + kTrail + ".Easy'."));
    EXPECT_EQ(tables->Count(), 2);
    EXPECT_EQ(tables->GetDataTable(kTrail, "Easy"), easy);
    // An empty name adds no dot, so the full name is the row type alone.
    EXPECT_EQ(plain->FullName(), kTrail);

    EXPECT_TRUE(tables->DestroyDataTable(kTrail, "Easy"));
    EXPECT_FALSE(tables->DestroyDataTable(kTrail, "Easy"));
    EXPECT_FALSE(tables->HasDataTable(kTrail, "Easy"));
    EXPECT_TRUE(tables->HasDataTable(kTrail, ""));
}

TEST_F(DataTableTest, ReadDataLoadsTheTextAssetAndRaisesItsOutcome) {
    WriteAsset(kAsset, R"({"$type": "TextAsset", "text": "# Id\tName\tLength\n7\tRidge\t4.25\n8\tCreek\t1\n"})");
    WriteAsset("Assets/_Project_Assets/DataTables/Broken.txt", R"({"$type": "TextAsset", "text": "7\tRidge"})");
    WriteAsset("Assets/_Project_Assets/DataTables/Panel.txt", R"({"$type": "Prefab", "name": "Panel"})");

    const auto table = tables->CreateDataTable(kTrail, "Main");
    table->ReadData(kAsset, 100, framework::UserData("loader"));
    EXPECT_EQ(table->Count(), 0) << "the asset arrives in a later frame";
    // Three ways to fail: a row with only one tab, an asset that is not a TextAsset, and a file
    // that was never written. Each still raises its own failure event.
    tables->CreateDataTable(kTrail, "Broken")->ReadData("Assets/_Project_Assets/DataTables/Broken.txt", 0, {});
    tables->CreateDataTable(kTrail, "Panel")->ReadData("Assets/_Project_Assets/DataTables/Panel.txt", 0, {});
    tables->CreateDataTable(kTrail, "Missing")->ReadData("Assets/_Project_Assets/DataTables/Missing.txt", 0, {});
    Step(3);

    ASSERT_EQ(table->Count(), 2);
    EXPECT_FLOAT_EQ(Row(*table, 7).length, 4.25f);
    // The outcomes come in the order of the requests, and only the first carries the user data, as
    // the others passed none.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"success " + std::string(kAsset) + " (loader)",
                                                  "failure Assets/_Project_Assets/DataTables/Broken.txt",
                                                  "failure Assets/_Project_Assets/DataTables/Panel.txt",
                                                  "failure Assets/_Project_Assets/DataTables/Missing.txt"}));
    EXPECT_EQ(framework::GetFrameworkComponent<framework::ResourceComponent>()->Manager().LoadedAssetCount(), 0u)
        << "each asset is handed back once read";
}

TEST_F(DataTableTest, ATableDestroyedBeforeItsAssetArrivesIgnoresIt) {
    WriteAsset(kAsset, R"({"$type": "TextAsset", "text": "7\tRidge\t4.25"})");
    tables->CreateDataTable(kTrail, "Main")->ReadData(kAsset, 0, {});
    // The request is still under way here. Its asset must neither raise an event nor stay loaded
    // once it arrives.
    tables->DestroyDataTable(kTrail, "Main");
    Step(3);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(framework::GetFrameworkComponent<framework::ResourceComponent>()->Manager().LoadedAssetCount(), 0u);
}

}  // namespace datatable_testing
