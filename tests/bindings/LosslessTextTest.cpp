// Texts crossing the generated bindings both ways keep every character: VoPrefs stores what
// the script passed and answers what it stored; VoCrypto digests the very bytes.

#include "BindingFixture.h"
#include "MemoryPrefs.h"

#include "foundations/crypto/VoCrypto.h"
#include "persistence/prefs/VoPrefs.h"

#include <string>

namespace {

using namespace std::string_literals;

// Sends texts with zeros, characters outside the basic plane and malformed sequences between
// scripts and native code, and checks them on both sides. The native side is compared byte by
// byte, the script side as hexadecimal code units from the units() helper, which makes zeros and
// replacement characters visible. The in-memory store is a member, so it is in place before the
// constructor body runs any script.
class LosslessText : public bindings_testing::BindingFixture {
protected:
    LosslessText() {
        env.Eval("var VoPrefs = native.Ridgefell.VoPrefs, VoCrypto = native.Vostra.VoCrypto;"
                 "function units(text) { return Array.from({ length: text.length },"
                 "                                          (_, i) => text.charCodeAt(i).toString(16)).join(); }",
                 "setup");
    }

    bindings_testing::MemoryPrefs prefs;
};

struct ScriptText {
    const char* what;
    const char* literal;  // the text as a script literal
    std::string native;   // what the native side receives
    const char* units;    // what the script reads back, as code units
};

// The s suffix keeps the bytes after a zero, which a plain literal would lose when turned into a
// std::string. A lone surrogate has no UTF-8 form and arrives as U+FFFD, the bytes EF BF BD. The
// literal before "b" is split because b would otherwise be read as another digit of the \xBD
// escape.
const ScriptText kScriptTexts[] = {
    {"empty", "''", "", ""},
    {"embedded U+0000", "'a\\u0000b'", "a\0b"s, "61,0,62"},
    {"trailing U+0000 padding", "'pad\\0\\0'", "pad\0\0"s, "70,61,64,0,0"},
    {"CJK", "'\\u5c71\\u9053'", "\xE5\xB1\xB1\xE9\x81\x93", "5c71,9053"},
    {"astral", "'\\u{1F6B5}x'", "\xF0\x9F\x9A\xB5x", "d83d,deb5,78"},
    {"lone lead surrogate", "'a\\uD800b'", "a\xEF\xBF\xBD" "b", "61,fffd,62"},
    {"lone trail surrogate", "'\\uDC00'", "\xEF\xBF\xBD", "fffd"},
    {"lead surrogate at the end", "'ok\\uDBFF'", "ok\xEF\xBF\xBD", "6f,6b,fffd"},
};

TEST_F(LosslessText, ScriptTextsReachTheStoreAndComeBack) {
    for (const ScriptText& row : kScriptTexts) {
        SCOPED_TRACE(row.what);
        env.Eval(std::string("VoPrefs.SaveString('k', ") + row.literal + ")", "save");
        EXPECT_EQ(Ridgefell::VoPrefs::GetString("k"), row.native);
        EXPECT_EQ(EvalAs<std::string>("units(VoPrefs.GetString('k'))"), row.units);
        // Digesting the same text on both sides shows that the bytes handed over by the script
        // equal row.native, including zeros at the end.
        EXPECT_EQ(EvalAs<std::string>(std::string("VoCrypto.MD5(") + row.literal + ")"),
                  Vostra::VoCrypto::MD5(row.native));
    }
    // A lone surrogate must be replaced, not dropped, or its digest would equal that of the empty
    // text.
    EXPECT_NE(EvalAs<std::string>("VoCrypto.MD5('\\uD800')"), EvalAs<std::string>("VoCrypto.MD5('')"));
}

struct NativeText {
    const char* what;
    std::string native;
    const char* units;
};

TEST_F(LosslessText, NativeTextsReachTheScriptWhole) {
    // E9 opens a three-byte sequence, but '!' cannot continue it, so E9 alone is replaced and '!'
    // survives. The two bytes of the cut sequence together give one replacement character.
    const NativeText rows[] = {
        {"embedded U+0000", "a\0b"s, "61,0,62"},
        {"Latin-1 byte", "caf\xE9!", "63,61,66,fffd,21"},
        {"cut sequence", "\xE2\x82", "fffd"},
        {"astral", "\xF0\x9F\x9A\xB5", "d83d,deb5"},
    };
    for (const NativeText& row : rows) {
        SCOPED_TRACE(row.what);
        Ridgefell::VoPrefs::SaveString("k", row.native);
        EXPECT_EQ(EvalAs<std::string>("units(VoPrefs.GetString('k'))"), row.units);
    }
}

// The text cipher pads with zero bytes and keeps them when decrypting.
TEST_F(LosslessText, ZeroPaddedDecryptionKeepsItsPadding) {
    const std::string cipher = Vostra::VoCrypto::EncryptByAES("ride");
    const std::string plain = Vostra::VoCrypto::DecryptByAES(cipher);
    // The four bytes of "ride" are filled up to one AES block of 16, so twelve zeros follow them.
    ASSERT_EQ(plain.size(), 16u);
    // The cipher text is placed inside a single-quoted script literal, so it must hold no quote or
    // backslash.
    env.Eval("var plain = VoCrypto.DecryptByAES('" + cipher + "');", "decrypt");
    EXPECT_EQ(EvalAs<double>("plain.length"), 16);
    EXPECT_EQ(EvalAs<std::string>("plain"), plain);
}

TEST_F(LosslessText, ScriptErrorMessagesReachTheLogWhole) {
    // The thrown error ends up in the log. The expected text has the s suffix so that the part
    // after the zero is searched for too.
    env.Eval("throw new Error('\\u5c71 a\\u0000b')", "thrower");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\xE5\xB1\xB1 a\0b"s));
}

}  // namespace
