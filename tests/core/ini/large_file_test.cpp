// Files far beyond what the program writes: every read is a lookup and a batch
// of writes one pass, so the work grows with the file and no faster.

#include <gtest/gtest.h>

#include "core/ini/document.h"
#include "core/ruler/settings.h"

namespace zentrel {
namespace {

constexpr Rect kWindow{0, 0, 477, 263};

struct Case {
    const char* name;
    std::string text;  // the Settings section follows it
};

std::string repeated(std::string_view unit, std::size_t totalBytes) {
    std::string out;
    out.reserve(totalBytes + unit.size());
    while (out.size() < totalBytes) out += unit;
    return out;
}

std::string manySections(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "[Section" + std::to_string(i) + "]\nLeft=" + std::to_string(i) + "\n\n";
    return out;
}

TEST(IniLargeFiles, ReadingAndWritingParseTheTextOnceEach) {
    using namespace std::string_literals;
    const Case cases[] = {
        {"50 MB of keys, comments and blank lines",
         repeated("[Other]\nWidth=1\n; a comment\n\n   \nkey=a rather long value of some sort\n", 50u << 20)},
        {"100,000 sections", manySections(100000)},
        {"one 1 MB line", "[Other]\nx=" + std::string(1u << 20, 'x') + "\n"},
        {"1 MB of blank lines", std::string(1u << 20, '\n')},
        {"NUL and control bytes", repeated("[\0\x01]\n\v\f\x1A=\0\x7F\r\n\0\0\0\n"s, 1u << 20)},
        {"invalid UTF-8", repeated("[\xFF\xFE]\n\xC0\xAF=\xED\xA0\x80\xF4\x90\n", 1u << 20)},
        {"headers without ]", repeated("[Settings\n", 1u << 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = c.text + "\n[Settings]\nLeft=-20\nFontName=\"Times New Roman\"\n";
        IniDocument doc(text);
        EXPECT_EQ(doc.parsedBytes(), text.size());

        RulerSettings s = readSettings(doc, kWindow);
        EXPECT_EQ(s.bounds.left, -20);
        EXPECT_EQ(s.fontName, "Times New Roman");
        EXPECT_EQ(doc.parsedBytes(), text.size());  // reads parse nothing

        s.bounds.top = 99;
        writeSettings(doc, s);
        EXPECT_EQ(doc.parsedBytes(), text.size() + doc.bytes().size());  // the 22 keys: one parse of the result
        EXPECT_EQ(doc.bytes().compare(0, c.text.size(), c.text), 0);
        EXPECT_EQ(readSettings(doc, kWindow), s);
    }
}

}  // namespace
}  // namespace zentrel
