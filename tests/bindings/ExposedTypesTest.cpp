// Every environment holds the exposed types at their native paths, nested types inside theirs.

#include "BindingFixture.h"

namespace {

using ExposedTypes = bindings_testing::BindingFixture;

TEST_F(ExposedTypes, SitAtTheirNativePaths) {
    for (const char* path : {"Vector2Extension", "Vector3Extension", "Ridgefell.StringExtension",
                             "Ridgefell.SaveFileProcesser", "Ridgefell.PersistentData", "Ridgefell.GameEntry",
                             "Ridgefell.UserCategoryManager", "Ridgefell.ProcedureConst", "Vostra.VoDevice",
                             "Demo1.Runtime.AppInfo", "Demo1.Runtime.Launcher", "engine.SceneObject",
                             "Ridgefell.BoundsIntObservableProperty.BoundsIntValueChangeEvent",
                             "Ridgefell.TimeSpanPersistentProperty"}) {
        EXPECT_EQ(EvalAs<std::string>(std::string("typeof native.") + path), "object") << path;
    }
    EXPECT_EQ(EvalAs<std::string>("String(native.Vector3Extension.NewY(native.engine.Vector3.one, 5).y)"), "5");
    EXPECT_EQ(EvalAs<std::string>("native.Vostra.VoDevice.UNIQUE_ID"), "UniqueID");
}

}  // namespace
