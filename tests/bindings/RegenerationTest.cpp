// The generator run on a small exposed type, then again after the type changed: the binding
// follows the declarations, nothing of the old one survives. Members without a script form
// fail the generation unless the kept list names them.

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Writes small headers and a type list into a temporary folder, runs the binding generator on them
// as a separate process and searches the generated text. Nothing generated is compiled here, so
// the tests depend on the exact spelling of the output. In the searched names, F_ marks static
// functions, M_ methods, G_ getters and S_ setters. Within a test, a later run reuses the folder
// and replaces what the earlier one wrote.
class Regeneration : public ::testing::Test {
protected:
    // The stream is a temporary, so the file is flushed and closed by the end of the statement,
    // before the generator can run. Opening it truncates the file, so a second Write replaces the
    // text.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder.File(name)) << text; }
    // A file that cannot be opened reads as an empty text. A check that something is absent
    // therefore needs one beside it that something else is present in the same text.
    std::string Read(const std::string& name) {
        std::ifstream in(folder.File(name));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Answers the status from std::system. Callers compare it with 0 only, as the form of other
    // values depends on the platform.
    int Generate() {
        // Without the variable the generator is looked for under the current directory, so the
        // tests must then be started at the root of the source tree.
        const char* source = std::getenv("RIDGEFELL_SOURCE_DIR");
        const std::string root = source ? source : ".";
        // An empty list is created only when the test has not written its own, so every member
        // without a script form then counts as not kept.
        if (!std::filesystem::exists(folder.File("kept.txt"))) Write("kept.txt", "");
        // The temporary folder is passed as the repository, so a header named in types.txt, such
        // as Gauge.h, is found there.
        const std::string command = "/usr/bin/python3 " + root + "/tools/bindgen/bindgen.py --list " +
                                    folder.File("types.txt") + " --kept " + folder.File("kept.txt") + " --repo " + folder.path().string() + " --out " +
                                    folder.File("out") + " --depfile " + folder.File("out.d");
        return std::system(command.c_str());
    }

    testing_support::TempFolder folder;
};

TEST_F(Regeneration, ChangedTypeGetsItsBindingGeneratedAgain) {
    // A line of the list gives the native name, the name in scripts and the header that declares
    // the type.
    Write("types.txt", "Demo::Gauge Demo.Gauge Gauge.h\n");
    Write("Gauge.h",
          "namespace Demo { struct Gauge {\n"
          "  static int Read(int channel, float scale = 1);\n"
          "  float level = 0;\n"
          "}; }\n");
    // A failed run must stop the test here, since the searches below would otherwise read missing
    // or old output.
    ASSERT_EQ(Generate(), 0);
    const std::string first = Read("out/Demo_GaugeBinding.cpp");
    EXPECT_NE(first.find("struct Demo_GaugeBinding"), std::string::npos);
    EXPECT_NE(first.find("F_Read"), std::string::npos);
    // The default value of scale gives Read two call forms, one with one argument and one with
    // two.
    EXPECT_NE(first.find("if (argc == 1)"), std::string::npos);
    EXPECT_NE(first.find("if (argc == 2)"), std::string::npos);
    EXPECT_NE(first.find("\"level\""), std::string::npos);
    EXPECT_NE(first.find("S_level"), std::string::npos);
    // The dependency file has to name the header, so that a build tool knows to run the generator
    // again when it changes.
    EXPECT_NE(Read("out.d").find("Gauge.h"), std::string::npos);

    // Read is replaced by Sample, level becomes const and ready is new: one removed, one changed
    // and one added member for the second run.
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
    // peak is a non-const reference, so its new value must go back to the script after the call.
    // It is a1 because arguments are counted from 0.
    EXPECT_NE(second.find("a1.WriteBack(ctx);"), std::string::npos);
    // A const field can be read but not assigned, so the setter of the first run has to disappear.
    EXPECT_EQ(second.find("S_level"), std::string::npos);
    EXPECT_NE(second.find("info.members[\"ready\"]"), std::string::npos);
    EXPECT_NE(Read("out/BindingRegistry.h").find("GetGaugeBindingInfo"), std::string::npos);
}

TEST_F(Regeneration, AliasOfATemplateSpecializationGetsTheTemplatesMembers) {
    Write("types.txt", "Demo::IntBox Demo.IntBox Box.h\n");
    // For Box<int, 3> the generator has to replace T and N throughout: Item becomes int, and the
    // parameter of Put becomes a reference to Box<int, 3>.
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
    // The protected Count(int) hides the inherited static Count by the C++ rules of name lookup,
    // so neither may be bound.
    EXPECT_EQ(binding.find("F_Count"), std::string::npos);
    EXPECT_NE(Read("out/BindingRegistry.h").find("GetIntBoxBindingInfo"), std::string::npos);
}

TEST_F(Regeneration, AParameterPackBindsAsManyArgumentsAsTheSpecializationGives) {
    Write("types.txt", "Demo::Ping Demo.Ping Signal.h\nDemo::Level Demo.Level Signal.h\n");
    // An empty pack turns Raise into a function without arguments, and Signal<float> gives it one
    // const float reference. Both types only inherit Raise, so the generator must also look into
    // their base.
    Write("Signal.h",
          "namespace Demo {\n"
          "template <class... Args> struct Signal { void Raise(const Args&... args) const; };\n"
          "struct Ping : Signal<> {};\n"
          "struct Level : Signal<float> {}; }\n");
    ASSERT_EQ(Generate(), 0);
    const std::string none = Read("out/Demo_PingBinding.cpp");
    EXPECT_NE(none.find("if (argc == 0)"), std::string::npos);
    EXPECT_NE(none.find("target.Get().Raise();"), std::string::npos);
    EXPECT_NE(Read("out/Demo_LevelBinding.cpp").find("bindings::Param<const float &>::Fits(ctx, argv[0])"), std::string::npos);
}

TEST_F(Regeneration, MemberWithoutScriptFormFailsUnlessTheKeptListNamesIt) {
    Write("types.txt", "Demo::Gauge Demo.Gauge Gauge.h\n");
    // Take cannot be called at all from a script, as its one parameter has no script form. Read
    // can, because spare has a default value and may be left out. Both are reported, since even
    // Read loses a way to be called.
    Write("Gauge.h",
          "namespace Demo { struct Gauge {\n"
          "  static void Take(void* raw);\n"
          "  static int Read(int channel, volatile int* spare = nullptr);\n"
          "  bool operator==(const Gauge&) const;\n"
          "  Gauge(const Gauge&) = default;\n"
          "  Gauge() = default;\n"
          "}; }\n");
    // The run fails but still writes its report, which the searches below need.
    EXPECT_NE(Generate(), 0);
    const std::string report = Read("out/left_out_members.txt");
    EXPECT_NE(report.find("Demo::Gauge::Take(void *) | parameter 'raw' (void *) has no script form | NOT KEPT"),
              std::string::npos) << report;
    EXPECT_NE(report.find("Demo::Gauge::Read(int, volatile int *) | parameter 'spare' (volatile int *) has no script "
                          "form; called without it and the parameters after it | NOT KEPT"),
              std::string::npos) << report;
    EXPECT_NE(report.find("Demo::Gauge::operator==(const Demo::Gauge &) | operator | NOT KEPT"), std::string::npos);
    EXPECT_EQ(report.find("Gauge(const Demo::Gauge &)"), std::string::npos) << "copies are how values cross";

    // A line holds the member as the report spells it, with parameter types but no parameter
    // names, then a bar and the reason. A star matches any text, so the first line covers every
    // operator of every type.
    Write("kept.txt",
          "# comment\n"
          "*::operator* | no operator overloading in scripts\n"
          "Demo::Gauge::Take(void *) | raw memory\n"
          "Demo::Gauge::Read(int, volatile int *) | the spare slot is for native callers\n");
    // With a reason for each of the three left-out members the run succeeds. They stay in the
    // report, where the reason takes the place of NOT KEPT.
    ASSERT_EQ(Generate(), 0);
    EXPECT_NE(Read("out/left_out_members.txt").find("Demo::Gauge::Take(void *) | parameter 'raw' (void *) has no "
                                                    "script form | kept: raw memory"),
              std::string::npos);
    // Keeping the line for Read accepts the loss of spare only. The form that takes just the
    // channel is still generated.
    EXPECT_NE(Read("out/Demo_GaugeBinding.cpp").find("F_Read"), std::string::npos);

    // A kept line that names nothing left out is stale, and a line without reason is refused.
    Write("kept.txt",
          "*::operator* | no operator overloading in scripts\n"
          "Demo::Gauge::Take(void *) | raw memory\n"
          "Demo::Gauge::Read(int, volatile int *) | the spare slot is for native callers\n"
          "Demo::Gauge::Gone() | removed long ago\n");
    // The first three lines are those that succeeded above, so the line for Gone alone makes this
    // run fail.
    EXPECT_NE(Generate(), 0);
    Write("kept.txt", "Demo::Gauge::Take(void *)\n");
    EXPECT_NE(Generate(), 0);
}

// An object that cannot be copied crosses by reference: a shared one (a singleton) as itself,
// with its parts; one whose lifetime scripts cannot follow, neither it nor its parts.
TEST_F(Regeneration, NonCopyableObjectsCrossOnlyWhereScriptsCanKeepThemAlive) {
    Write("types.txt", "Demo::Signal Demo.Signal Hub.h\nDemo::Hub Demo.Hub Hub.h\nDemo::Panel Demo.Panel Hub.h\n");
    // Hub and Panel are alike in having a deleted copy, an Instance function and a Signal part.
    // The difference that counts is enable_shared_from_this: it lets a script share ownership of a
    // Hub, while nothing can keep a Panel alive.
    Write("Hub.h",
          "#include <memory>\n"
          "namespace Demo {\n"
          "struct Signal { Signal() = default; Signal(const Signal&) = delete; void Raise(); };\n"
          "struct Hub : std::enable_shared_from_this<Hub> {\n"
          "  Hub(const Hub&) = delete;\n"
          "  static Hub& Instance();\n"
          "  Signal changed;\n"
          "  Signal& latest();\n"
          "};\n"
          "struct Panel {\n"
          "  Panel(const Panel&) = delete;\n"
          "  static Panel& Instance();\n"
          "  Signal changed;\n"
          "};\n"
          "}\n");
    // Panel makes the run fail, yet the binding of Hub and the report are written and can be
    // checked.
    EXPECT_NE(Generate(), 0);
    const std::string hub = Read("out/Demo_HubBinding.cpp");
    EXPECT_NE(hub.find("F_Instance"), std::string::npos) << hub;
    // The part is answered together with the object it belongs to, so that holding the part can
    // keep its owner alive. The same holds for a part returned by a method, as with latest().
    EXPECT_NE(hub.find("bindings::AnswerPart(ctx, target.changed, target)"), std::string::npos) << hub;
    EXPECT_NE(hub.find("bindings::AnswerPart(ctx, target.latest(), target)"), std::string::npos) << hub;
    EXPECT_EQ(hub.find("S_changed"), std::string::npos) << "a part is never assigned";
    const std::string report = Read("out/left_out_members.txt");
    // No member of Hub may be listed, and that includes its deleted copy constructor.
    EXPECT_EQ(report.find("Demo::Hub::"), std::string::npos) << report;
    EXPECT_NE(report.find("Demo::Panel::Instance() | result (Demo::Panel &) is a part of an object that scripts "
                          "cannot follow | NOT KEPT"),
              std::string::npos) << report;
    // Signal is bound as a type of its own, but as a part of a Panel it can be neither copied nor
    // kept alive, so the field is left out.
    EXPECT_NE(report.find("Demo::Panel::changed | type (Demo::Signal) has no script form | NOT KEPT"), std::string::npos)
        << report;
}

TEST_F(Regeneration, ListedTypeMissingFromItsHeaderFailsTheBuild) {
    Write("types.txt", "Demo::Missing Demo.Missing Gauge.h\n");
    // The header exists and is valid, so the failure can come only from the listed name that it
    // does not declare.
    Write("Gauge.h", "namespace Demo { struct Gauge {}; }\n");
    EXPECT_NE(Generate(), 0);
}

}  // namespace
