// Every environment holds the exposed types at their native paths, nested types inside theirs;
// every system type promised to the scripts is there.

#include "BindingFixture.h"

#include <string>

namespace {

using ExposedTypes = bindings_testing::BindingFixture;

// Walks from the `native` root to a sample of exposed types and asks script for the `typeof` each,
// then uses two of them to show that a path leads to a working type. The second test repeats the
// `typeof` check over the long path list. No scene is needed, so the tests use the shared fixture
// directly under another name, and each test gets a fresh environment with the bindings registered
// by the fixture's constructor.
TEST_F(ExposedTypes, SitAtTheirNativePaths) {
    // The sample has one or more paths of each form: a type directly under the root
    // (`Vector2Extension`), one in a namespace (`Ridgefell.GameEntry`), one in a nested namespace
    // (`Demo1.Runtime.AppInfo`), an engine type, and a type inside another type, where
    // `BoundsIntValueChangeEvent` is looked up as a member of `BoundsIntObservableProperty`. A C++
    // name such as `Ridgefell::PersistentData` is written with dots here.
    for (const char* path : {"Vector2Extension", "Vector3Extension", "Ridgefell.StringExtension",
                             "Ridgefell.SaveFileProcesser", "Ridgefell.PersistentData", "Ridgefell.GameEntry",
                             "Ridgefell.UserCategoryManager", "Ridgefell.ProcedureConst", "Vostra.VoDevice",
                             "Demo1.Runtime.AppInfo", "Demo1.Runtime.Launcher", "engine.SceneObject",
                             "Ridgefell.BoundsIntObservableProperty.BoundsIntValueChangeEvent",
                             "Ridgefell.TimeSpanPersistentProperty"}) {
        // `typeof` binds more loosely than the dots, so it applies to the end of the whole path.
        // An absent last name gives "undefined" and fails the comparison, and the streamed path
        // tells which entry it was. One side of the `+` must be a std::string, because two C
        // strings cannot be added.
        EXPECT_EQ(EvalAs<std::string>(std::string("typeof native.") + path), "object") << path;
    }
    // Goes past mere presence: a static property gives a native vector, which is passed to a
    // static function of another type, and a member of the returned vector is read. NewY puts 5 in
    // place of y, and String() turns the number 5 into "5", without a decimal part, for the text
    // comparison.
    EXPECT_EQ(EvalAs<std::string>("String(native.Vector3Extension.NewY(native.engine.Vector3.one, 5).y)"), "5");
    // A static constant is read from the type itself, with no instance made. It is already a
    // string in script, so it needs no String() around it.
    EXPECT_EQ(EvalAs<std::string>("native.Vostra.VoDevice.UNIQUE_ID"), "UniqueID");
}

// The game's own exposed types by script path (the engine and library types are checked where
// they are used).
const char* const kExposedPaths[] = {
    "Ridgefell.ActorInfo", "Ridgefell.AndroidNotificationSender", "Ridgefell.ApplicationEvent",
    "Ridgefell.ApplicationEventComponent", "Ridgefell.AssetUtility", "Ridgefell.AttributeAddition",
    "Ridgefell.AttributionIds", "Ridgefell.BehaviorRecoveryAnimator", "Ridgefell.BehaviorRecoveryNode",
    "Ridgefell.BehaviorRecoveryNode.RecoveryNode", "Ridgefell.BikeAnimator",
    "Ridgefell.BinaryReaderExtension", "Ridgefell.BoolObservableProperty",
    "Ridgefell.BoolObservableProperty.BoolValueChangeEvent", "Ridgefell.BoolPersistentProperty",
    "Ridgefell.BoundsIntObservableProperty",
    "Ridgefell.BoundsIntObservableProperty.BoundsIntValueChangeEvent",
    "Ridgefell.BoundsObservableProperty", "Ridgefell.BoundsObservableProperty.BoundsValueChangeEvent",
    "Ridgefell.BuiltinDataComponent", "Ridgefell.CSVLoader", "Ridgefell.CableCarClickPopAD",
    "Ridgefell.CableCarEvent", "Ridgefell.CameraMover", "Ridgefell.CameraMoverAndZoomer",
    "Ridgefell.CameraParent", "Ridgefell.CameraSize", "Ridgefell.ChangeLanguageDebuggerWindow",
    "Ridgefell.CircleParam", "Ridgefell.ClickPopCategory", "Ridgefell.Color32ObservableProperty",
    "Ridgefell.Color32ObservableProperty.Color32ValueChangeEvent", "Ridgefell.ColorObservableProperty",
    "Ridgefell.ColorObservableProperty.ColorValueChangeEvent", "Ridgefell.Constant",
    "Ridgefell.Constant.AssetPriority", "Ridgefell.Constant.Layer", "Ridgefell.Constant.Setting",
    "Ridgefell.Data", "Ridgefell.DataTableExtension", "Ridgefell.DateTimeObservableProperty",
    "Ridgefell.DateTimeObservableProperty.DateTimeValueChangeEvent",
    "Ridgefell.DateTimePersistentProperty", "Ridgefell.DateTimeTool", "Ridgefell.DebugConfig",
    "Ridgefell.DialogParams", "Ridgefell.DoubleObservableProperty",
    "Ridgefell.DoubleObservableProperty.DoubleValueChangeEvent", "Ridgefell.DoublePersistentProperty",
    "Ridgefell.DownloadManager", "Ridgefell.EngineObjectExtension", "Ridgefell.FacebookOAuthAgent",
    "Ridgefell.FallInfo", "Ridgefell.FloatObservableProperty",
    "Ridgefell.FloatObservableProperty.FloatValueChangeEvent", "Ridgefell.FloatPersistentProperty",
    "Ridgefell.GameEntry", "Ridgefell.GlowButton", "Ridgefell.GoogleInAppReview",
    "Ridgefell.GuideHalf", "Ridgefell.HorizontalScrollPage", "Ridgefell.HyperlinkText",
    "Ridgefell.IManager", "Ridgefell.IapManager", "Ridgefell.IapObj", "Ridgefell.IapSubscriptionData",
    "Ridgefell.ImpactData", "Ridgefell.IntObservableProperty",
    "Ridgefell.IntObservableProperty.IntValueChangeEvent", "Ridgefell.IntPersistentProperty",
    "Ridgefell.LPressButton", "Ridgefell.LanguageData", "Ridgefell.LoadPanel",
    "Ridgefell.LocalFontConfig", "Ridgefell.LocalizationManager", "Ridgefell.LocalizationRead",
    "Ridgefell.LocalizedText", "Ridgefell.LongObservableProperty",
    "Ridgefell.LongObservableProperty.LongValueChangeEvent", "Ridgefell.LongPersistentProperty",
    "Ridgefell.MassSlowSkill", "Ridgefell.MeshesHelper", "Ridgefell.MountainBikeDispatchManager",
    "Ridgefell.MoveControl", "Ridgefell.MyRigidbody", "Ridgefell.NavMove",
    "Ridgefell.NotificationInfo", "Ridgefell.NotificationSender", "Ridgefell.OAuthAgent",
    "Ridgefell.ObjectRotate", "Ridgefell.OrvaneAnimatorEvent", "Ridgefell.PanelLoader",
    "Ridgefell.PathAnimationCurve", "Ridgefell.PathParent", "Ridgefell.PathPoint",
    "Ridgefell.PersistentData", "Ridgefell.PinchZoom", "Ridgefell.PlaceholderManager",
    "Ridgefell.PointConfig", "Ridgefell.PointDispatchManager", "Ridgefell.PopAdPlane",
    "Ridgefell.PopAdTraffic", "Ridgefell.PressButtonClick", "Ridgefell.PressDownhillButtonClick",
    "Ridgefell.ProcedureBase", "Ridgefell.ProcedureConst", "Ridgefell.ProcedureInitResources",
    "Ridgefell.ProcedureLaunch", "Ridgefell.ProcedureLaunchTsEnv", "Ridgefell.ProcedureUnzipBaseFile",
    "Ridgefell.ProcedureUpdateResources", "Ridgefell.ProgressBarParam", "Ridgefell.QualityUtil",
    "Ridgefell.QuaternionObservableProperty",
    "Ridgefell.QuaternionObservableProperty.QuaternionValueChangeEvent", "Ridgefell.RagdollController",
    "Ridgefell.RangeIntObservableProperty",
    "Ridgefell.RangeIntObservableProperty.RangeIntValueChangeEvent", "Ridgefell.RayPriority",
    "Ridgefell.Receipts", "Ridgefell.RectIntObservableProperty",
    "Ridgefell.RectIntObservableProperty.RectIntValueChangeEvent", "Ridgefell.RectObservableProperty",
    "Ridgefell.RectObservableProperty.RectValueChangeEvent", "Ridgefell.ResourceLoader",
    "Ridgefell.RideManager", "Ridgefell.Rider", "Ridgefell.Rigidbone", "Ridgefell.SOBase",
    "Ridgefell.SaveCoreCache", "Ridgefell.SaveCorePrefs", "Ridgefell.SaveFileProcesser",
    "Ridgefell.SaveHelper", "Ridgefell.SceneLoader", "Ridgefell.SceneManagers",
    "Ridgefell.SceneObjectUtil", "Ridgefell.Server", "Ridgefell.ShakeCamera",
    "Ridgefell.SingleSlowSkill", "Ridgefell.SingleStrikeBroadsideSkill",
    "Ridgefell.SingleStrikeCentreSkill", "Ridgefell.SingleStrikeSkill", "Ridgefell.SliderButtonClick",
    "Ridgefell.SpriteObservableProperty", "Ridgefell.SpriteObservableProperty.SpriteValueChangeEvent",
    "Ridgefell.StaticLocalizedText", "Ridgefell.StringExtension", "Ridgefell.StringObservableProperty",
    "Ridgefell.StringObservableProperty.StringValueChangeEvent", "Ridgefell.StringPersistentProperty",
    "Ridgefell.SupportDeskHelper", "Ridgefell.TSBridge", "Ridgefell.ThirdOAuthControl",
    "Ridgefell.ThirdOAuthOperation", "Ridgefell.TimeSpanObservableProperty",
    "Ridgefell.TimeSpanObservableProperty.TimeSpanValueChangeEvent",
    "Ridgefell.TimeSpanPersistentProperty", "Ridgefell.TimeUtil", "Ridgefell.Timer",
    "Ridgefell.TimerExtensions", "Ridgefell.TopListCellView", "Ridgefell.TopListController",
    "Ridgefell.TouchRotate", "Ridgefell.TouristAniamtor", "Ridgefell.TrackFrag",
    "Ridgefell.TrainingTimeline", "Ridgefell.TruckClickPopAD", "Ridgefell.TsDestroyHook",
    "Ridgefell.TsPanel", "Ridgefell.TweenFuns", "Ridgefell.TweenFuns.Back",
    "Ridgefell.TweenFuns.Bounce", "Ridgefell.TweenFuns.Circ", "Ridgefell.TweenFuns.Cubic",
    "Ridgefell.TweenFuns.Elastic", "Ridgefell.TweenFuns.Expo", "Ridgefell.TweenFuns.Quad",
    "Ridgefell.TweenFuns.Quart", "Ridgefell.TweenFuns.Quint", "Ridgefell.TweenFuns.Sine",
    "Ridgefell.TypedSoundPlayer", "Ridgefell.UiGroupHelper", "Ridgefell.UIAdapter",
    "Ridgefell.UIFormLoader", "Ridgefell.UnlockModelController", "Ridgefell.UpdateResourceForm",
    "Ridgefell.UpgradeTouchPoint", "Ridgefell.UserCategoryManager", "Ridgefell.VContent",
    "Ridgefell.VElement", "Ridgefell.Vector2IntObservableProperty",
    "Ridgefell.Vector2IntObservableProperty.Vector2IntValueChangeEvent",
    "Ridgefell.Vector2ObservableProperty",
    "Ridgefell.Vector2ObservableProperty.Vector2ValueChangeEvent",
    "Ridgefell.Vector3IntObservableProperty",
    "Ridgefell.Vector3IntObservableProperty.Vector3IntValueChangeEvent",
    "Ridgefell.Vector3ObservableProperty",
    "Ridgefell.Vector3ObservableProperty.Vector3ValueChangeEvent",
    "Ridgefell.Vector4ObservableProperty",
    "Ridgefell.Vector4ObservableProperty.Vector4ValueChangeEvent", "Ridgefell.VersionInfo",
    "Ridgefell.VoPrefs", "Ridgefell.WebUtility", "Ridgefell.WingsuitingEvent",
    "Ridgefell.WorldUIComponentCs", "Ridgefell.XmlLocalizationHelper", "Vostra.AdSource",
    "Vostra.DialogHint", "Vostra.DummySource", "Vostra.GuideCanvas", "Vostra.GuideHintBikeTarget",
    "Vostra.GuideHintDialogAnim", "Vostra.GuideHintUITargetAnimat", "Vostra.GuideHintUiTarget",
    "Vostra.GuideMask", "Vostra.GuideObjectManager", "Vostra.GuideSetting", "Vostra.MediationSource",
    "Vostra.MessageManager", "Vostra.ReflectionUtils", "Vostra.SliderButton", "Vostra.VoAds",
    "Vostra.VoCrypto", "Vostra.VoDevice", "Vostra.VoIds", "Demo1.Runtime.AppInfo",
    "Demo1.Runtime.AppInfo.GooglePlayInstallReferrerBroadcastReceiver", "Demo1.Runtime.AppServer",
    "Demo1.Runtime.CloudServicesSDK", "Demo1.Runtime.FilePrefs", "Demo1.Runtime.Launcher",
    "Demo1.Runtime.RemoteConfigHelper", "Demo1.Runtime.RemoteResourceConfig",
    "Demo1.Runtime.TrackFilterConfig", "Demo1.Runtime.TrackFilterConfig_Country",
    "Demo1.Runtime.TrackingSDK", "BehaviorLogic.BTManager", "BehaviorLogic.Behavior",
    "BehaviorLogic.BehaviorInfo", "AnimatorExtension", "CameraExtension", "PlaceHolderViewHelper",
    "RayManager", "SceneConfigAsset", "StateExtension", "TextExtension", "TimelineAssetExtension",
    "TimelineExtension", "TsEnvConfig", "UiRectExtension", "UnderLineText", "Vector2Extension",
    "Vector3Extension", "VoAnalytics", "WordMatchSO",
};

// Guards the script side's view of the bindings: removing, renaming or moving a listed type fails
// here, even when no other test uses it. The check goes one way, so a newly exposed type is not
// noticed until its path is added to the list. Presence is tested, not behaviour; members and
// constructors are left to the tests that use the types.
TEST_F(ExposedTypes, EveryPromisedSystemTypeSitsAtItsPath) {
    // The loop takes its length from the array, so an added path is covered without a count to
    // update. Each entry is turned into a std::string, which lets the next line join it to a
    // literal. The order of entries has no effect, because each path is looked up from `native`
    // anew; a nested type may stand before the type that holds it.
    for (const std::string path : kExposedPaths) {
        // A path whose last name is absent, say `Ridgefell.Nope`, gives "undefined" where "object"
        // is expected. EXPECT_EQ records that and lets the loop go on, so one run can report
        // several absent types, each with its path.
        EXPECT_EQ(EvalAs<std::string>("typeof native." + path), "object") << path;
    }
}

}  // namespace
