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

TEST_F(Regeneration, AliasOfATemplateSpecializationGetsTheTemplatesMembers) {
    Write("types.txt", "Demo::IntBox Demo.IntBox Box.h\n");
    Write("Box.h",
          "namespace Demo {\n"
          "struct Base { static int Count(); };\n"
          "template <class T, int N> struct Box : Base {\n"
          "  using Item = T;\n"
          "  static Box Make(Item first);\n"
          "  const T& Get(int index) const;\n"
          "  void Put(const Box<T, N>& other);\n"
          "  T first;\n"
          "protected:\n"
          "  void Count(int);\n"  // hides Base::Count
          "};\n"
          "using IntBox = Box<int, 3>; }\n");
    ASSERT_EQ(Generate(), 0);
    const std::string binding = Read("out/Demo_IntBoxBinding.cpp");
    EXPECT_NE(binding.find("bindings::Param<int>::Fits(ctx, argv[0])"), std::string::npos);  // Make(Item)
    EXPECT_NE(binding.find("M_Get"), std::string::npos);
    EXPECT_NE(binding.find("bindings::Param<const Demo::Box<int, 3> &>"), std::string::npos);  // Put
    EXPECT_NE(binding.find("G_first"), std::string::npos);
    EXPECT_EQ(binding.find("F_Count"), std::string::npos);
    EXPECT_NE(Read("out/BindingRegistry.h").find("GetIntBoxBindingInfo"), std::string::npos);
}

TEST_F(Regeneration, ListedTypeMissingFromItsHeaderFailsTheBuild) {
    Write("types.txt", "Demo::Missing Demo.Missing Gauge.h\n");
    Write("Gauge.h", "namespace Demo { struct Gauge {}; }\n");
    EXPECT_NE(Generate(), 0);
}

}  // namespace
