// Sources that are not valid UTF-8 run with replacements and are reported once, by line.

#include "tests/platform/script/ScriptFixture.h"

namespace script_testing {
namespace {

using engine::LogLevel;
class InvalidSourceTest : public ScriptFixture {
protected:
    void ExpectOneWarning(const std::string& source, const std::string& line) {
        const auto warnings = log.Messages(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(source), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(line), std::string::npos) << warnings[0];
    }
};

// Line 2 holds a Latin-1 byte inside a comment; line 3 one inside a string.
const char* const kBundle =
    "var seen = 'before';\n"
    "// caf\xE9 comment\n"
    "var word = 'caf\xE9';\n"
    "seen = 'after';\n";

TEST_F(InvalidSourceTest, ChunkRunsAndNamesTheFirstBadLine) {
    env.Eval(kBundle, "bundle");
    EXPECT_EQ(EvalAs<std::string>("seen"), "after");
    EXPECT_EQ(EvalAs<std::string>("word"), "caf\xEF\xBF\xBD");
    ExpectOneWarning("'bundle'", "line 2");
}

TEST_F(InvalidSourceTest, ModuleRunsAndNamesTheFirstBadLine) {
    env.AddModuleSupport();
    loader->files["latin"] = std::string("\n\nmodule.exports = 'na\xEFve';");
    EXPECT_EQ(EvalAs<std::string>("require('latin')"), "na\xEF\xBF\xBDve");
    ExpectOneWarning("debug/latin", "line 3");
}

TEST_F(InvalidSourceTest, ValidSourceIsNotReported) {
    EXPECT_EQ(EvalAs<std::string>("'\xE5\xB1\xB1\xE9\x81\x93 \\u0000 ok'"), std::string("\xE5\xB1\xB1\xE9\x81\x93 \0 ok", 11));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace script_testing
