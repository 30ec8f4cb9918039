// The generator run on a small exposed type, then again after the type changed: the binding
// follows the declarations, nothing of the old one survives.

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class Regeneration : public ::testing::Test {
protected:
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder.File(name)) << text; }
    std::string Read(const std::string& name) {
        std::ifstream in(folder.File(name));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    int Generate() {
        const char* source = std::getenv("RIDGEFELL_SOURCE_DIR");
        const std::string root = source ? source : ".";
        const std::string command = "/usr/bin/python3 " + root + "/tools/bindgen/bindgen.py --list " +
                                    folder.File("types.txt") + " --repo " + folder.path().string() + " --out " +
                                    folder.File("out") + " --depfile " + folder.File("out.d");
        return std::system(command.c_str());
    }

    testing_support::TempFolder folder;
};

TEST_F(Regeneration, ChangedTypeGetsItsBindingGeneratedAgain) {
    Write("types.txt", "Demo::Gauge Demo.Gauge Gauge.h\n");
    Write("Gauge.h",
          "namespace Demo { struct Gauge {\n"
          "  static int Read(int channel, float scale = 1);\n"
          "  float level = 0;\n"
          "}; }\n");
    ASSERT_EQ(Generate(), 0);
    const std::string first = Read("out/Demo_GaugeBinding.cpp");
    EXPECT_NE(first.find("struct Demo_GaugeBinding"), std::string::npos);
    EXPECT_NE(first.find("F_Read"), std::string::npos);
    EXPECT_NE(first.find("if (argc == 1)"), std::string::npos);
    EXPECT_NE(first.find("if (argc == 2)"), std::string::npos);
    EXPECT_NE(first.find("\"level\""), std::string::npos);
    EXPECT_NE(first.find("S_level"), std::string::npos);
    EXPECT_NE(Read("out.d").find("Gauge.h"), std::string::npos);

    Write("Gauge.h",
          "namespace Demo { struct Gauge {\n"
          "  static int Sample(int channel, int& peak);\n"
          "  const float level = 0;\n"
          "  bool ready() const;\n"
          "}; }\n");
    ASSERT_EQ(Generate(), 0);
    const std::string second = Read("out/Demo_GaugeBinding.cpp");
    EXPECT_EQ(second.find("F_Read"), std::string::npos);
    EXPECT_NE(second.find("F_Sample"), std::string::npos);
    EXPECT_NE(second.find("a1.WriteBack(ctx);"), std::string::npos);
    EXPECT_EQ(second.find("S_level"), std::string::npos);
    EXPECT_NE(second.find("info.members[\"ready\"]"), std::string::npos);
    EXPECT_NE(Read("out/BindingRegistry.h").find("GetGaugeBindingInfo"), std::string::npos);
}

TEST_F(Regeneration, ListedTypeMissingFromItsHeaderFailsTheBuild) {
    Write("types.txt", "Demo::Missing Demo.Missing Gauge.h\n");
    Write("Gauge.h", "namespace Demo { struct Gauge {}; }\n");
    EXPECT_NE(Generate(), 0);
}

}  // namespace
