#include "core/ini/document.h"

#include <gtest/gtest.h>

namespace zentrel {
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
        {"long line does not disturb", "[S]\nx=" + longLine + "\nk=1\n", "S", "k", "1"},
        {"read cut at 2047 characters", "[S]\nx=" + longLine + "\n", "S", "x", std::string(2047, 'x')},
        {"ANSI text read as Windows-1252", "[S]\nk=Centim\xE8tres\n", "S", "k", "Centim\xC3\xA8tres"},
        {"UTF-8 text kept", "[S]\nk=Centim\xC3\xA8tres\n", "S", "k", "Centim\xC3\xA8tres"},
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
};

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
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        IniDocument doc(c.before);
        EXPECT_TRUE(doc.setValue(c.section, c.key, c.value));
        EXPECT_EQ(doc.bytes(), c.after);
        EXPECT_EQ(doc.value(c.section, c.key), std::optional<std::string>(c.value));
    }
}

TEST(IniDocumentWrite, RefusesWhatWouldInjectLines) {
    struct Case { const char* section; const char* key; std::string value; };
    for (const Case& c : {Case{"S", "k", "a\nInch=0"}, Case{"S", "k", "a\rb"}, Case{"S", "k", std::string("a\0b", 3)},
                          Case{"S]\n[T", "k", "v"}, Case{"S", "k=x", "v"}, Case{"S", "", "v"}, Case{"S", " k", "v"}}) {
        SCOPED_TRACE(c.key);
        IniDocument doc("[S]\nk=1\n");
        EXPECT_FALSE(doc.setValue(c.section, c.key, c.value));
        EXPECT_EQ(doc.bytes(), "[S]\nk=1\n");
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
