#include "core/ini/document.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <vector>

namespace zentrel {
using namespace std::string_literals;

namespace {

struct ReadCase {
    const char* name;
    std::string file;
    const char* section;
    const char* key;
    std::optional<std::string> want;
};

TEST(IniDocumentRead, FollowsTheProfileFunctions) {
    const std::string longLine(100000, 'x');
    const ReadCase cases[] = {
        {"plain", "[S]\nk=v\n", "S", "k", "v"},
        {"names ignore case", "[settings]\nWIDTH=5\n", "Settings", "Width", "5"},
        {"blanks trimmed", "[ S \t]\n \tk \t= \t v w \t\n", "S", "k", "v w"},
        {"blanks inside a name count", "[S]\nk k=1\n", "S", "kk", std::nullopt},
        {"split at the first =", "[S]\nk=a=b\n", "S", "k", "a=b"},
        {"line without = is no key", "[S]\nk\n", "S", "k", std::nullopt},
        {"empty key name", "[S]\n=v\n", "S", "", "v"},
        {"no trailing comments", "[S]\nk=16 ; sixteen\n", "S", "k", "16 ; sixteen"},
        {"comment line", "[S]\n ;k=1\nk=2\n", "S", "k", "2"},
        {"double quotes", "[S]\nk=\"Times New Roman\"\n", "S", "k", "Times New Roman"},
        {"quotes keep inner blanks", "[S]\nk=\" a \"\n", "S", "k", " a "},
        {"empty quotes", "[S]\nk=\"\"\n", "S", "k", ""},
        {"quotes removed once", "[S]\nk=\"a\" \"b\"\n", "S", "k", "a\" \"b"},
        {"single quotes", "[S]\nk='x'\n", "S", "k", "x"},
        {"unmatched quotes stay", "[S]\nk=\"x'\n", "S", "k", "\"x'"},
        {"lone quote stays", "[S]\nk=\"\n", "S", "k", "\""},
        {"first duplicate wins", "[S]\nk=1\nk=2\n", "S", "k", "1"},
        {"second section of a name not read", "[S]\na=1\n[S]\nk=2\n", "S", "k", std::nullopt},
        {"empty value is a value", "[S]\nk=\n", "S", "k", ""},
        {"header to the last ]", "[S]x] junk\nk=1\n", "S]x", "k", "1"},
        {"[ without ] is no header", "[S]\n[T\nk=1\n", "S", "k", "1"},
        {"CRLF", "[S]\r\nk=1\r\n", "S", "k", "1"},
        {"CR alone", "[S]\rk=1\r", "S", "k", "1"},
        {"mixed line ends", "[S]\r\na=1\rk=2\n", "S", "k", "2"},
        {"last line without line end", "[S]\nk=1", "S", "k", "1"},
        {"byte-order mark skipped", "\xEF\xBB\xBF[S]\nk=1\n", "S", "k", "1"},
        {"NUL ends the value", std::string("[S]\nk=ab\0cd\nj=2\n", 17), "S", "k", "ab"},
        {"lines after a NUL read", std::string("[S]\nk=ab\0cd\nj=2\n", 17), "S", "j", "2"},
        {"vertical tab, form feed and 0x1A are blanks", "[S]\n\v\x1Ak\f=\v 5\f\x1A\n", "S", "k", "5"},
        {"a blank line of control blanks", "[S]\n\v\f\x1A\nk=1\n", "S", "k", "1"},
        {"comment after control blanks", "[S]\n\f;k=1\nk=2\n", "S", "k", "2"},
        {"other control bytes are no blanks", "[S]\nk=\x01" "5\x7F\n", "S", "k", "\x01" "5\x7F"},
        {"line without = before the key", "[S]\nk\nk=5\n", "S", "k", "5"},
        {"quoted 2047 characters kept whole", "[S]\nx=\"" + std::string(2047, 'q') + "\"\n", "S", "x",
         std::string(2047, 'q')},
        {"cut counts characters, not bytes", "[S]\nx=" + [] {
             std::string s;
             for (int i = 0; i < 3000; ++i) s += "\xC3\xA8";
             return s;
         }() + "\n", "S", "x", [] {
             std::string s;
             for (int i = 0; i < 2047; ++i) s += "\xC3\xA8";
             return s;
         }()},
        {"long line does not disturb", "[S]\nx=" + longLine + "\nk=1\n", "S", "k", "1"},
        {"read cut at 2047 characters", "[S]\nx=" + longLine + "\n", "S", "x", std::string(2047, 'x')},
        {"ANSI text read as Windows-1252", "[S]\nk=Centim\xE8tres\n", "S", "k", "Centim\xC3\xA8tres"},
        {"UTF-8 text kept", "[S]\nk=Centim\xC3\xA8tres\n", "S", "k", "Centim\xC3\xA8tres"},
        {"UTF-8 without a mark read as UTF-8", "[S]\nk=\xE6\x96\x87\n", "S", "k", "\xE6\x96\x87"},
        {"ANSI key and section names", "[R\xE8gle]\nLargeur\xE9=7\n", "R\xC3\xA8gle", "Largeur\xC3\xA9", "7"},
        {"missing section", "[T]\nk=1\n", "S", "k", std::nullopt},
        {"keys before any header belong nowhere", "k=1\n[S]\n", "S", "k", std::nullopt},
        {"empty file", "", "S", "k", std::nullopt},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IniDocument(c.file).value(c.section, c.key), c.want);
    }
}

TEST(IniDocumentRead, IntegersAndBooleansFallBackOnJunk) {
    const IniDocument doc("[S]\nhex=0x10\ndollar=$10\nbad=abc\nempty=\ntrailing=16abc\nneg=-7\nbig=99999999999\n"
                          "yes=5\nno=0\njunk=yes\n");
    EXPECT_EQ(doc.readInteger("S", "hex", 1), 16);
    EXPECT_EQ(doc.readInteger("S", "dollar", 1), 16);
    EXPECT_EQ(doc.readInteger("S", "bad", 16), 16);
    EXPECT_EQ(doc.readInteger("S", "empty", 96), 96);
    EXPECT_EQ(doc.readInteger("S", "trailing", 3), 3);
    EXPECT_EQ(doc.readInteger("S", "neg", 3), -7);
    EXPECT_EQ(doc.readInteger("S", "big", 3), 3);
    EXPECT_EQ(doc.readInteger("S", "missing", 42), 42);
    EXPECT_TRUE(doc.readBool("S", "yes", false));
    EXPECT_FALSE(doc.readBool("S", "no", true));
    EXPECT_TRUE(doc.readBool("S", "junk", true));
    EXPECT_FALSE(doc.readBool("S", "junk", false));
    EXPECT_EQ(doc.readString("S", "empty", "dflt"), "");
    EXPECT_EQ(doc.readString("S", "missing", "dflt"), "dflt");
}

struct WriteCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
    const char* readsBack = nullptr;  // when not the value itself
};

// Each write gives the text `after` and reads back as written (or as `readsBack`);
// the same write again changes nothing.
void expectWrites(std::span<const WriteCase> cases) {
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        IniDocument doc(c.before);
        EXPECT_TRUE(doc.setValue(c.section, c.key, c.value));
        EXPECT_EQ(doc.bytes(), c.after);
        EXPECT_EQ(doc.value(c.section, c.key), std::optional<std::string>(c.readsBack ? c.readsBack : c.value));
        EXPECT_TRUE(doc.setValue(c.section, c.key, c.value));
        EXPECT_EQ(doc.bytes(), c.after);
    }
}

TEST(IniDocumentWrite, ChangesOnlyTheLineItMust) {
    const WriteCase cases[] = {
        {"new file", "", "S", "k", "1", "[S]\nk=1\n"},
        {"replace keeps spelling and spacing", "; c\n[S]\n  WIDTH = 100  \nx=1\n", "S", "Width", "477",
         "; c\n[S]\n  WIDTH = 477  \nx=1\n"},
        {"replace the first duplicate", "[S]\nk=1\nk=2\n", "S", "k", "3", "[S]\nk=3\nk=2\n"},
        {"replace a quoted value", "[S]\nk=\"Arial\"\n", "S", "k", "Times New Roman", "[S]\nk=Times New Roman\n"},
        {"same value leaves the text", "[S]\nk = \"1\" \n", "S", "k", "1", "[S]\nk = \"1\" \n"},
        {"new key after the section's last key", "[S]\na=1\n; note\n\n[T]\nb=2\n", "S", "k", "v",
         "[S]\na=1\nk=v\n; note\n\n[T]\nb=2\n"},
        {"new key in an empty section", "[S]\n\n[T]\n", "S", "k", "v", "[S]\nk=v\n\n[T]\n"},
        {"new key where the last line has no end", "[S]\na=1", "S", "k", "v", "[S]\na=1\nk=v\n"},
        {"new section at the end", "[T]\nb=2\n", "S", "k", "v", "[T]\nb=2\n[S]\nk=v\n"},
        {"new section after a last line without end", "[T]\nb=2", "S", "k", "v", "[T]\nb=2\n[S]\nk=v\n"},
        {"CRLF file stays CRLF", "[T]\r\nb=2\r\n", "S", "k", "v", "[T]\r\nb=2\r\n[S]\r\nk=v\r\n"},
        {"CRLF key added", "[S]\r\na=1\r\n", "S", "k", "v", "[S]\r\na=1\r\nk=v\r\n"},
        {"byte-order mark kept", "\xEF\xBB\xBF[S]\nk=1\n", "S", "k", "2", "\xEF\xBB\xBF[S]\nk=2\n"},
        {"only the first section of a name is written", "[S]\na=1\n[S]\nk=2\n", "S", "k", "3",
         "[S]\na=1\nk=3\n[S]\nk=2\n"},
        {"unknown keys and sections kept", "[X]\nq=1\n[S]\nk=1\nzz=9\n", "S", "k", "2", "[X]\nq=1\n[S]\nk=2\nzz=9\n"},
        {"ANSI file stays ANSI", "[S]\nk=\xE8\n", "S", "k", "Centim\xC3\xA8tres", "[S]\nk=Centim\xE8tres\n"},
        {"empty value", "[S]\nk=1\n", "S", "k", "", "[S]\nk=\n"},
        // A read trims a value's blanks: they join the line's spacing, once.
        {"a value ending in a blank, over one that reads the same", "[S]\nk=s\f\n", "S", "k", "s\f", "[S]\nk=s\f\n",
         "s"},
        {"a value ending in a blank, over a value cut by a NUL", "[S]\nk=s\f\0x\n"s, "S", "k", "s\f",
         "[S]\nk=s\f\n", "s"},
        {"a value between blanks, over another", "[S]\nk=1\n", "S", "k", " s ", "[S]\nk= s \n", "s"},
        {"a quoted value over its unquoted reading", "[S]\nk=a\n", "S", "k", "\"a\"", "[S]\nk=a\n", "a"},
    };
    expectWrites(cases);
}

// A line that names a key without "=" reads as no key, but a write fills the value
// in on it, as the profile functions do, rather than adding a second line.
TEST(IniDocumentWrite, AKeyAloneOnItsLineTakesTheValueThere) {
    const WriteCase cases[] = {
        {"before another key", "[S]\nLeft\nTop=1\n", "S", "Left", "5", "[S]\nLeft=5\nTop=1\n"},
        {"its spacing and line end kept", "[S]\r\n  LEFT \t\r\nTop=1\r\n", "S", "Left", "5",
         "[S]\r\n  LEFT=5 \t\r\nTop=1\r\n"},
        {"the last line, without a line end", "[S]\nTop=1\nLeft", "S", "Left", "5", "[S]\nTop=1\nLeft=5"},
        {"the first of two", "[S]\nLeft\nLeft\n", "S", "Left", "5", "[S]\nLeft=5\nLeft\n"},
        {"a name ended by a NUL", "[S]\nLeft\0x\n"s, "S", "Left", "5", "[S]\nLeft\0x=5\n"s},
        {"a key line after it is the one a read finds", "[S]\nLeft\nLeft=3\n", "S", "Left", "5",
         "[S]\nLeft\nLeft=5\n"},
        {"another section's is not it", "[T]\nLeft\n[S]\nTop=1\n", "S", "Left", "5",
         "[T]\nLeft\n[S]\nTop=1\nLeft=5\n"},
        {"a value with blanks", "[S]\nk\n", "S", "k", " a b ", "[S]\nk= a b \n", "a b"},
    };
    expectWrites(cases);
    EXPECT_EQ(IniDocument("[S]\nLeft\nTop=1\n").value("S", "Left"), std::nullopt);
}

// A file without a mark is written as the profile functions write it, in the ANSI
// code page, as long as that holds every character of it.
TEST(IniDocumentWrite, AnAsciiFileTakesAccentsInWindows1252) {
    const WriteCase cases[] = {
        {"a value with a 1252 form", "[Settings]\r\nFontName=Arial\r\n", "Settings", "FontName",
         "Centim\xC3\xA8tre", "[Settings]\r\nFontName=Centim\xE8tre\r\n"},
        {"a new file", "", "R\xC3\xA8gle", "k", "\xE2\x82\xAC 5", "[R\xE8gle]\nk=\x80 5\n"},
        {"a value with none: UTF-8 with a mark", "[S]\nk=1\n", "S", "k", "\xE6\x96\x87",
         "\xEF\xBB\xBF[S]\nk=\xE6\x96\x87\n"},
        // In 1252 these are the bytes C3 A9, which would read back as UTF-8 "é".
        {"1252 bytes that would read as UTF-8: UTF-8 with a mark", "[S]\nk=1\n", "S", "k",
         "\xC3\x83\xC2\xA9", "\xEF\xBB\xBF[S]\nk=\xC3\x83\xC2\xA9\n"},
        {"a UTF-8 file beyond ASCII stays UTF-8", "[S]\nu=\xC3\xA9\n", "S", "k", "Centim\xC3\xA8tre",
         "[S]\nu=\xC3\xA9\nk=Centim\xC3\xA8tre\n"},
        {"ASCII stays ASCII", "[S]\nk=1\n", "S", "k", "2", "[S]\nk=2\n"},
    };
    expectWrites(cases);
    IniDocument doc("[Settings]\nFontName=Arial\n");
    ASSERT_TRUE(doc.setValue("Settings", "FontName", "Centim\xC3\xA8tre"));
    EXPECT_EQ(doc.encoding(), IniEncoding::Windows1252);
    ASSERT_TRUE(doc.setValue("Settings", "Unit", "\xC2\xB5m"));  // µ: still ANSI
    EXPECT_EQ(doc.bytes(), "[Settings]\nFontName=Centim\xE8tre\nUnit=\xB5m\n");
}

TEST(IniDocumentWrite, RefusesWhatWouldInjectLines) {
    struct Case { const char* section; const char* key; std::string value; };
    for (const Case& c : {Case{"S", "k", "a\nInch=0"}, Case{"S", "k", "a\rb"}, Case{"S", "k", std::string("a\0b", 3)},
                          Case{"S]\n[T", "k", "v"}, Case{"S", "k=x", "v"}, Case{"S", "", "v"}, Case{"S", " k", "v"},
                          // names a read would never find again
                          Case{" S", "k", "v"}, Case{"S\v", "k", "v"}, Case{"S", "k\x1A", "v"}, Case{"S", ";k", "v"},
                          // text that is no UTF-8 cannot be written faithfully in any encoding
                          Case{"S", "k", "a\xE9"}, Case{"S\xFF", "k", "v"}}) {
        SCOPED_TRACE(c.key);
        IniDocument doc("[S]\nk=1\n");
        EXPECT_FALSE(doc.setValue(c.section, c.key, c.value));
        EXPECT_EQ(doc.bytes(), "[S]\nk=1\n");
    }
}

TEST(IniDocumentWrite, EveryChangedLineIsFoundAgainByARead) {
    const WriteCase cases[] = {
        {"value between control blanks", "[S]\nk=\v1\f\n", "S", "k", "2", "[S]\nk=\v2\f\n"},
        {"key between control blanks", "[S]\n\vk\x1A=1\n", "S", "k", "2", "[S]\n\vk\x1A=2\n"},
        {"section between control blanks", "[\fS\v]\nk=1\n", "S", "k", "2", "[\fS\v]\nk=2\n"},
        {"key name ended by a NUL", "[S]\nk\0x=1\n"s, "S", "k", "2", "[S]\nk\0x=2\n"s},
        {"section name ended by a NUL", "[S\0x]\nk=1\n"s, "S", "k", "2", "[S\0x]\nk=2\n"s},
        {"a NUL in a value goes with it", "[S]\nk=1 \0x \n"s, "S", "k", "2", "[S]\nk=2 \n"},
        {"same text before a NUL is still rewritten", "[S]\nk=2\0x\n"s, "S", "k", "2", "[S]\nk=2\n"},
        {"a later duplicate section cut by a NUL is not written", "[S]\na=1\n[S\0]\nk=1\n"s, "S", "k", "2",
         "[S]\na=1\nk=2\n[S\0]\nk=1\n"s},
        {"a name cut by a NUL is another key", "[S]\nk\0=1\n"s, "S", "k\xC3\xA8", "2", "[S]\nk\0=1\nk\xE8=2\n"s},
        {"same value under a mark with bad bytes kept", "\xEF\xBB\xBF[S]\nk=a\xE9\n", "S", "k", "a\xEF\xBF\xBD",
         "\xEF\xBB\xBF[S]\nk=a\xE9\n"},
        {"key with bad bytes under a mark", "\xEF\xBB\xBF[S]\nk\xFF=1\n", "S", "k\xEF\xBF\xBD", "2",
         "\xEF\xBB\xBF[S]\nk\xFF=2\n"},
        {"a mark alone gets no line end first", "\xEF\xBB\xBF", "S", "k", "1", "\xEF\xBB\xBF[S]\nk=1\n"},
        {"an ANSI file takes what has no ANSI byte as UTF-8 with a mark",
         "[Settings]\r\nFontName=Arial\r\nUnit=Centim\xE8tres\r\n", "Settings", "FontName",
         "\xE6\x96\x87\xE6\xB3\x89\xE9\xA9\xBF",
         "\xEF\xBB\xBF[Settings]\r\nFontName=\xE6\x96\x87\xE6\xB3\x89\xE9\xA9\xBF\r\nUnit=Centim\xC3\xA8tres\r\n"},
        // ANSI only for the byte after the NUL: once the write takes it away, the
        // rest would read as UTF-8 and "\xEF\xBB\xBF" as another character.
        {"an ANSI file that a write would make UTF-8 keeps its text, with a mark",
         "[Settings]\nFontName=\xEF\xBB\xBF\0\xB8"s, "Settings", "FontName", "\xC3\xAF\xC2\xBB\xC2\xBF",
         "\xEF\xBB\xBF[Settings]\nFontName=\xC3\xAF\xC2\xBB\xC2\xBF"},
    };
    expectWrites(cases);
}

TEST(IniDocumentWrite, AnAnsiFileMadeUtf8KeepsEveryOtherValue) {
    IniDocument doc("[Settings]\nUnit=Centim\xE8tres\n[R\xE8gle]\nk=\x80\n");
    ASSERT_EQ(doc.encoding(), IniEncoding::Windows1252);
    ASSERT_TRUE(doc.setValue("Settings", "FontName", "\xE6\x96\x87"));
    EXPECT_EQ(doc.encoding(), IniEncoding::Utf8WithMark);
    const IniDocument reread(doc.bytes());
    EXPECT_EQ(reread.value("Settings", "FontName"), "\xE6\x96\x87");
    EXPECT_EQ(reread.value("Settings", "Unit"), "Centim\xC3\xA8tres");
    EXPECT_EQ(reread.value("R\xC3\xA8gle", "k"), "\xE2\x82\xAC");
}

// A UTF-16 file as a Windows editor saves it: the mark, then the text.
std::string utf16(std::string_view ascii, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : ascii) {
        out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return out;
}

TEST(IniDocumentUtf16, IsReadAndWrittenBackInItsEncoding) {
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        const std::string file = utf16("; mine\r\n[Settings]\r\nLeft = 5\r\n[Other]\r\nx=1\r\n", bigEndian);
        IniDocument doc(file);
        EXPECT_EQ(doc.encoding(), bigEndian ? IniEncoding::Utf16BE : IniEncoding::Utf16LE);
        EXPECT_EQ(doc.readInteger("Settings", "Left", 0), 5);
        EXPECT_EQ(doc.bytes(), file);  // nothing changed, nothing rewritten
        ASSERT_TRUE(doc.setValue("Settings", "Left", "-20"));
        ASSERT_TRUE(doc.setValue("Settings", "Top", "7"));
        ASSERT_TRUE(doc.setValue("New", "k", "v"));
        EXPECT_EQ(doc.bytes(), utf16("; mine\r\n[Settings]\r\nLeft = -20\r\nTop=7\r\n[Other]\r\nx=1\r\n[New]\r\nk=v\r\n",
                                     bigEndian));
    }
}

TEST(IniDocumentUtf16, CharactersBeyondAsciiAndBrokenUnits) {
    // "[S]\nk=" then U+00E8, a surrogate pair (U+1F600), a lone surrogate, then an odd last byte.
    const std::string file = std::string("\xFF\xFE[\0S\0]\0\n\0k\0=\0\xE8\0\x3D\xD8\x00\xDE\x00\xD8\n\0", 24) + "\x41";
    IniDocument doc(file);
    EXPECT_EQ(doc.value("S", "k"), "\xC3\xA8\xF0\x9F\x98\x80\xEF\xBF\xBD");
    EXPECT_EQ(doc.bytes(), file);
    ASSERT_TRUE(doc.setValue("S", "j", "\xE6\x96\x87"));
    EXPECT_EQ(doc.bytes(), file.substr(0, 24) + std::string("j\0=\0\x87\x65\n\0", 8) + "\x41");
    EXPECT_EQ(IniDocument(doc.bytes()).value("S", "j"), "\xE6\x96\x87");
}

TEST(IniDocumentWrite, ABatchWritesWhatTheSameWritesInTurnWould) {
    struct Case {
        const char* name;
        std::string before;
        std::vector<IniAssignment> keys;
    };
    const Case cases[] = {
        {"new file", "", {{"b", "1"}, {"a", "2"}, {"c", "3"}}},
        {"replace and add", "[S]\r\nb=0\r\n\r\n[T]\r\nz=1\r\n", {{"a", "1"}, {"B", "2"}, {"c", ""}}},
        {"a key twice: first place, last value", "[S]\nx=1\n", {{"k", "1"}, {"x", "9"}, {"K", "2"}, {"x", "1"}}},
        {"refused ones skipped", "[S]\nk=1", {{"k", "a\nb"}, {"j", "2"}, {"", "3"}, {"k", "4"}}},
        {"same values", "[S]\nk = \"1\"\nj=2\n", {{"k", "1"}, {"j", "2"}}},
        {"ANSI made UTF-8 by one value", "[S]\nk=\xE8\n", {{"k", "\xC3\xA8"}, {"f", "\xE6\x96\x87"}, {"g", "\xC3\xA9"}}},
        {"UTF-16", utf16("[S]\r\nk=1\r\n", false), {{"k", "2"}, {"j", "\xE6\x96\x87"}}},
        {"last line open", "[T]\nx=1", {{"k", "1"}, {"j", "2"}}},
        {"a key alone on its line, then new keys", "[S]\na=1\nk\n\n[T]\n", {{"k", "1"}, {"j", "2"}}},
        {"new keys, then a key alone on its line", "[S]\na=1\nk\n\n[T]\n", {{"j", "2"}, {"k", "1"}}},
        {"a key alone on the open last line", "[S]\nk", {{"k", "1"}, {"j", "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IniDocument inTurn(c.before);
        bool allTaken = true;
        for (const IniAssignment& a : c.keys) allTaken = inTurn.setValue("S", a.key, a.value) && allTaken;
        IniDocument batch(c.before);
        EXPECT_EQ(batch.setValues("S", c.keys), allTaken);
        EXPECT_EQ(batch.bytes(), inTurn.bytes());
    }
}

// Random texts built from the bytes that matter to the reader: after any write,
// the written key reads back as written and every other key as before.
TEST(IniDocumentWrite, OnAnyTextAWriteChangesThatKeyAlone) {
    const std::string_view pieces[] = {"[", "]", "=", std::string_view("\0", 1), "\v", "\f", "\x1A", " ", "\t", "\r",
                                       "\n", "\r\n", ";", "\"", "'", "S", "s", "T", "k", "K", "j", "1", "\xE9", "\xC3\xA8"};
    const std::string_view starts[] = {"", "", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};
    const char* const sections[] = {"S", "T", ""};
    const char* const keys[] = {"k", "j", "K"};
    const char* const values[] = {"1", "", "\xE6\x96\x87", "\xC3\xA8", "a=b"};
    std::mt19937 random(1234);
    const auto pick = [&](const auto& table) { return table[random() % std::size(table)]; };
    for (int round = 0; round < 3000; ++round) {
        std::string text(pick(starts));
        const std::size_t count = random() % 40;
        for (std::size_t i = 0; i < count; ++i) text += pick(pieces);
        if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) text.resize(2 + (text.size() - 2) / 2 * 2);
        SCOPED_TRACE(testing::PrintToString(text));
        IniDocument doc(text);
        const std::string section = pick(sections), key = pick(keys), value = pick(values);
        std::vector<std::optional<std::string>> before;
        for (const char* s : sections) {
            for (const char* k : keys) before.push_back(doc.value(s, k));
        }
        ASSERT_TRUE(doc.setValue(section, key, value));
        const IniDocument reread(doc.bytes());
        std::size_t i = 0;
        for (const char* s : sections) {
            for (const char* k : keys) {
                const bool written = s == section && (k[0] | 0x20) == (key[0] | 0x20);
                EXPECT_EQ(reread.value(s, k), written ? std::optional<std::string>(value) : before[i]) << s << '/' << k;
                ++i;
            }
        }
    }
}

TEST(IniDocumentWrite, KeysAddedInTurnKeepTheirOrder) {
    IniDocument doc;
    doc.setInteger("Settings", "MarkColor", 255);
    doc.setInteger("Settings", "Left", -20);
    doc.setBool("Settings", "Inch", true);
    EXPECT_EQ(doc.bytes(), "[Settings]\nMarkColor=255\nLeft=-20\nInch=1\n");
}

}  // namespace
}  // namespace zentrel
