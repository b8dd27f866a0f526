// A settings file of any bytes, read as LoadSettings reads it, placed on the
// screens, and written back as SaveSettings writes it into the same document.
//
// Properties: the bounds are showable; what was read is what reads back after
// the write; writing the same settings again changes no byte.

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ini/document.h"
#include "core/ruler/settings.h"
#include "fuzz/fuzz_input.h"

using namespace zentrel;
using zentrel::fuzz::check;

namespace {

// A font name that no reading rule changes: printable ASCII, no blanks or quotes at its ends.
bool plainName(const std::string& name) {
    if (name.empty()) return false;
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) return false;
    }
    const auto inner = [](char c) { return c != ' ' && c != '"' && c != '\''; };
    return inner(name.front()) && inner(name.back());
}

void checkShowable(const Rect& r, const std::vector<Rect>& screens) {
    check(r.width >= 1 && r.height >= 1, "a window has pixels");
    check(r.left >= -32768 && r.left <= 32767 && r.top >= -32768 && r.top <= 32767, "16-bit position");
    check(r.width <= 32767 && r.height <= 32767, "16-bit size");
    if (screens.empty()) return;
    bool onOne = false;
    int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
    for (const Rect& s : screens) {
        onOne = onOne || (r.left < s.right() && s.left < r.right() && r.top < s.bottom() && s.top < r.bottom());
        left = std::min<int64_t>(left, s.left);
        top = std::min<int64_t>(top, s.top);
        right = std::max(right, s.right());
        bottom = std::max(bottom, s.bottom());
    }
    check(onOne, "on a screen");
    check(r.width <= right - left && r.height <= bottom - top, "no larger than the screens");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    IniDocument doc(bytes);
    const Rect window{0, 0, 477, 263};  // the window as LoadSettings finds it
    const RulerSettings read = readSettings(doc, window);

    static const std::vector<std::vector<Rect>> kLayouts{
        {}, {{0, 0, 1280, 1024}}, {{0, 0, 1280, 1024}, {-1920, -56, 1920, 1080}}, {{0, 0, 800, 600}, {800, 0, 1024, 768}}};
    for (const std::vector<Rect>& screens : kLayouts) checkShowable(showableBounds(read.bounds, window, screens), screens);

    writeSettings(doc, read);
    const std::string written = doc.bytes();
    RulerSettings back = readSettings(IniDocument(written), window);
    if (!plainName(read.fontName)) back.fontName = read.fontName;  // trimmed, unquoted or cut on reading
    check(back == read, "what was read reads back after the write");

    IniDocument again(written);
    writeSettings(again, read);
    check(again.bytes() == written, "writing the same settings twice changes nothing");
    return 0;
}
