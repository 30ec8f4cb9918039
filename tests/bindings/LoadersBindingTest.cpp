// The data readers and the data-table loader as scripts reach them: binary readers made of a
// script's bytes, the value readers on them, and a data table loaded by its name.

#include "BindingFixture.h"

#include "platform/engine/FrameDriver.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/components/BaseComponent.h"
#include "platform/framework/datatable/DataRowTypes.h"
#include "platform/framework/datatable/DataTableComponent.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "startup/entry/GameEntry.h"
#include "tests/support/DataFolderEngine.h"
#include "tests/support/TrailRow.h"

#include <string>

namespace {

// Reads engine values from bytes that a script builds, and loads a data table at a script's
// request. The reads share one cursor, so the order of the rows matters. The table test sets up
// the framework components natively, lets the script ask for the load, steps some frames and then
// looks the table up from the native side.
class LoadersBinding : public bindings_testing::BindingFixture {
protected:
    LoadersBinding() { env.Eval("var R = native.Ridgefell; var F = native.framework;", "setup"); }
};

TEST_F(LoadersBinding, ScriptBytesAreReadAsEngineValuesInOrder) {
    // Four colour bytes and four floats of 4 bytes make 20 bytes. The colour and the vector use 4
    // + 12 = 16 of them, and the last float brings the reader to its end.
    env.Eval("var bytes = new Uint8Array([1, 2, 3, 255, ...new Uint8Array(new Float32Array([1.5, -2, 3, 0.25]).buffer)]);"
             "var reader = new F.BinaryReader(bytes);",
             "test");
    ExpectTexts({
        {"var c = R.BinaryReaderExtension.ReadColor32(reader); `${c.r},${c.g},${c.b},${c.a}`", "1,2,3,255"},
        {"var v = R.BinaryReaderExtension.ReadVector3(reader); `${v.x},${v.y},${v.z}`", "1.5,-2,3"},
        {"String(reader.Position())", "16"},
        {"String(reader.ReadSingle())", "0.25"},
        {"String(reader.AtEnd())", "true"},
    });
    // The reader is already at the end here, so a further read has to raise an error in the
    // script.
    EXPECT_NE(ErrorOf("R.BinaryReaderExtension.ReadVector2(reader)").find("the data ends early"), std::string::npos);

    // 82 and 70 are the character codes of R and F. The mark is consumed by its check, which
    // leaves 7 and 200 for ReadBytes.
    env.Eval("var marked = new F.BinaryReader(new Uint8Array([82, 70, 7, 200]));", "test");
    ExpectTexts({
        {"String(marked.ReadMark('RF'))", "true"},
        {"var b = marked.ReadBytes(2); `${b instanceof Uint8Array} ${Array.from(b)}`", "true 7,200"},
    });
}

TEST_F(LoadersBinding, ADataTableLoadsByItsNameFromAScript) {
    testing_support::DataFolderEngine data;
    framework::DataRowTypes::Register<Ridgefell::DRTrail>();
    // The raw literal leaves \t and \n as JSON escapes, so they become tabs and line breaks when
    // the asset is parsed: two lines, hence two rows.
    data.WriteAsset("Assets/_Project_Assets/DataTables/Trail.txt",
                    R"({"$type": "TextAsset", "text": "1\tMeadow\n2\tBirch Run\n"})");
    auto framework = engine::SceneObject::Create("GameFramework");
    framework->AddComponent<framework::BaseComponent>()->SetEditorResourceMode(true);
    framework->AddComponent<framework::ResourceComponent>();
    const auto tables = framework->AddComponent<framework::DataTableComponent>();
    engine::SceneObject::Create("GameEntry")->AddComponent<Ridgefell::GameEntry>();
    engine::FrameDriver driver;
    driver.Step(0.02f);  // the entry component starts

    // The name 'Trail_Main' carries both parts of the later lookup: Trail leads to the row type
    // DRTrail, and Main is the name of the table.
    env.Eval("R.DataTableExtension.LoadDataTable(R.GameEntry.DataTable(), 'Trail_Main', "
             "R.AssetUtility.GetDataTableAsset('Trail', false), new F.UserData('trails'));",
             "test");
    // The load gets three frames to finish before the table is looked up.
    for (int i = 0; i < 3; ++i) driver.Step(0.02f);
    const auto table = tables->GetDataTable("Ridgefell.DRTrail", "Main");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Count(), 2);
}

}  // namespace
