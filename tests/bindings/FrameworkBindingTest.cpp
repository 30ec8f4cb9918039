// The framework as scripts reach it: the entry component's statics, a component's parts (the
// procedure machine), opaque native objects (cipher transforms) and the request records of the
// resource component.

#include "BindingFixture.h"

#include "platform/engine/Application.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/components/BaseComponent.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/framework/procedure/ProcedureComponent.h"
#include "platform/framework/setting/SettingComponent.h"
#include "platform/settings/SettingsStore.h"
#include "startup/entry/GameEntry.h"
#include "startup/procedures/ProcedureConst.h"
#include "tests/support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

// Assembles a miniature running framework in a temporary folder: a scene object with the base,
// resource, setting and procedure components, plus the entry component through which scripts reach
// them. The constructor resets shared engine state, sets the paths, adds the components and steps
// one frame before a test begins. Tests then pass values, native objects and callbacks between
// script and C++, and step further frames where an answer arrives later. The engine, settings
// store and application paths are process-wide, so the destructor puts them back for the tests
// that follow.
class FrameworkBinding : public bindings_testing::BindingFixture {
protected:
    FrameworkBinding() {
        engine::ResetEngine();
        // Closed before the paths change, so that a store opened by an earlier test is not carried
        // into this one.
        engine::SettingsStore::CloseShared();
        engine::ApplicationInfo info;
        info.persistentDataPath = folder.File("persistent");
        info.dataPath = folder.File("data");
        engine::Application::Configure(info);
        framework = engine::SceneObject::Create("GameFramework");
        framework->AddComponent<framework::BaseComponent>()->SetEditorResourceMode(true);
        framework->AddComponent<framework::ResourceComponent>();
        framework->AddComponent<framework::SettingComponent>();
        procedures = framework->AddComponent<framework::ProcedureComponent>();
        engine::SceneObject::Create("GameEntry")->AddComponent<Ridgefell::GameEntry>();
        // The framework components must be in place before this step, because the entry component
        // starts in it and the tests reach them through its statics.
        driver.Step(1.0f / 60);  // the entry component starts
        env.Eval("var G = native.Ridgefell.GameEntry; var F = native.framework; var V = native.Vostra;", "setup");
    }
    // The body runs before the members are destroyed, so the settings store is closed while the
    // temporary folder still exists.
    ~FrameworkBinding() override {
        engine::ResetEngine();
        engine::SettingsStore::CloseShared();
        engine::Application::Configure({});
    }

    // Declared first, so it is destroyed last among these members.
    testing_support::TempFolder folder;
    engine::FrameDriver driver;
    engine::Handle<engine::SceneObject> framework;
    engine::Handle<framework::ProcedureComponent> procedures;
};

// Values cross in both directions: C++ writes the tag that script reads, and script writes the
// flag that C++ reads at the end. The script spells out the keys as text, so this also pins the
// values of the two key constants.
TEST_F(FrameworkBinding, SettingsThroughTheEntryComponent) {
    Ridgefell::GameEntry::Setting()->SetString(Ridgefell::ProcedureConst::UserTestTagKey, "B");
    ExpectTexts({
        {"G.Setting().GetString('UserTestTag', '')", "B"},
        {"G.Setting().SetString('NewUser', '1'); G.Setting().HasSetting('NewUser') + ''", "true"},
        {"G.Setting().sceneObject.name + ',' + G.Base().sceneObject.name", "GameFramework,GameFramework"},
        {"String(G.Sound())", "null"},  // no sound component in this scene
    });
    EXPECT_EQ(Ridgefell::GameEntry::Setting()->GetString(Ridgefell::ProcedureConst::NewUserKey), "1");
}

// The machine has been given no procedures, hence not running, no such state and an empty current
// name.
TEST_F(FrameworkBinding, ProcedureMachineIsAPartOfItsComponent) {
    ExpectTexts({
        {"var machine = G.Procedure().Machine(); String(machine.IsRunning())", "false"},
        {"String(machine.HasState('Ridgefell::ProcedureLaunch'))", "false"},
        {"machine.CurrentProcedureName()", ""},
    });
    // The machine goes with its component; a script never keeps it usable.
    engine::DestroyImmediate(procedures);
    // `machine` was fetched while the component lived; the wrapper remains, but using it raises.
    const std::string message = ErrorOf("machine.IsRunning()");
    EXPECT_NE(message.find("was destroyed"), std::string::npos) << message;
    // A machine that script constructs belongs to no component, so the destruction above does not
    // touch it. The empty text means that nothing was thrown.
    EXPECT_EQ(ErrorOf("new F.ProcedureMachine().IsRunning()"), "");
}

// One encryptor and one decryptor serve all the cases, and encrypting 'x' twice must give equal
// results, so a transform may carry nothing over from one call to the next. The 16 characters of
// `iv` fill one AES block. Zero characters at the end of the decrypted text are stripped before
// the comparison. Script sees neither keys nor a `Transform` member on the object and can merely
// hand it back.
TEST_F(FrameworkBinding, CipherTransformsAreOpaqueNativeObjects) {
    env.Eval("var C = V.VoCrypto; var iv = '0123456789abcdef';"
             "var enc = C.CreateAESEncryptor('pw', 16, 'salty salt', iv);"
             "var dec = C.CreateAESDecryptor('pw', 16, 'salty salt', iv);",
             "test");
    ExpectTexts({
        {"C.DecryptString(C.EncryptString('ride on', enc), dec).replace(/\\0+$/, '')", "ride on"},
        {"String(C.DecryptInt(C.EncryptInt(42, enc), dec))", "42"},
        {"String(C.DecryptBool(C.EncryptBool(true, enc), dec))", "true"},
        {"Object.keys(enc).length + ',' + (typeof enc.Transform)", "0,undefined"},
        {"String(C.EncryptString('x', enc) === C.EncryptString('x', enc))", "true"},
    });
    // Three near misses: a plain script object, a native object of another type, and the transform
    // type itself in place of an instance.
    for (const char* code : {"C.EncryptString('x', {})", "C.EncryptString('x', new native.engine.Vector2(1, 2))",
                             "C.EncryptString('x', V.CipherTransform)"})
        EXPECT_EQ(ErrorOf(code), "invalid arguments to EncryptString") << code;
}

TEST_F(FrameworkBinding, AssetLoadsAndResourceChecksAnswerScriptCallbacks) {
    // The callbacks' shapes, as the script host registers its list of shapes.
    using framework::UserData;
    // Registration comes before the script assigns its functions, since a function whose shape is
    // unknown becomes an unset callback. The three shapes match, in order, the success, failure
    // and check callbacks below.
    env.RegisterAction<const std::string&, const framework::Asset&, float, const UserData&>();
    env.RegisterAction<const std::string&, framework::LoadResourceStatus, const std::string&, const UserData&>();
    env.RegisterAction<const framework::CheckResourcesResult&>();
    // The folders are made first because an ofstream does not create them.
    std::filesystem::create_directories(folder.File("data/Assets/Config"));
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the load below. The asset name `Assets/Config/Track.txt` is served from this file,
    // which adds `.json` and lies under the data path.
    std::ofstream(folder.File("data/Assets/Config/Track.txt.json")) << nlohmann::json{{"$type", "TextAsset"}, {"text", "x"}}.dump();
    // Both loads share one callbacks object but carry different user data. The first should record
    // "Assets/Config/Track.txt true true": the asset is not null and its data is recognised as
    // 'mine'. The second names an asset that was not written and should reach the failure
    // callback.
    env.Eval("var heard = [];"
             "var callbacks = new F.LoadAssetCallbacks();"
             "callbacks.LoadAssetSuccessCallback = (name, asset, seconds, data) =>"
             "  heard.push(name + ' ' + (asset !== null) + ' ' + data.Is('mine'));"
             "callbacks.LoadAssetFailureCallback = (name, status, message, data) => heard.push(name + ' failed ' + status);"
             "var R = G.Resource();"
             "R.LoadAsset('Assets/Config/Track.txt', 'TextAsset', callbacks, new F.UserData('mine'));"
             "R.LoadAsset('Assets/Config/Missing.txt', 'TextAsset', callbacks, new F.UserData());"
             "R.CheckResources(result => heard.push('checked ' + typeof result.Succeeded), true);",
             "test");
    // The answers may arrive in later frames, so the recorded text is read after a few of them.
    for (int frame = 0; frame < 5; ++frame) driver.Step(1.0f / 60);
    // Sorting and searching for parts keep the test independent of the order of the answers and of
    // the exact failure status.
    const std::string heard = EvalAs<std::string>("heard.sort().join('|')");
    EXPECT_NE(heard.find("Assets/Config/Track.txt true true"), std::string::npos) << heard;
    EXPECT_NE(heard.find("Assets/Config/Missing.txt failed "), std::string::npos) << heard;
    EXPECT_NE(heard.find("checked boolean"), std::string::npos) << heard;
    // Reading the property back shows that the assigned function is still set after it has been
    // called.
    EXPECT_EQ(EvalAs<std::string>("String(callbacks.LoadAssetSuccessCallback !== null)"), "true");
}

}  // namespace
