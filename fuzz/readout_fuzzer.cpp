// The readout over arbitrary inputs: every field of the state, the window and the
// pointer, and any decimal separator.
//
// Properties: no undefined behaviour; the text has its shape (two numbers, or "-"
// where no value is finite); each number reads back within half a hundredth of
// its value; nothing that reads as zero carries a sign.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/ruler/readout.h"
#include "fuzz/fuzz_input.h"

using namespace zentrel;
using zentrel::fuzz::check;

namespace {

void checkNumber(const std::string& text, std::optional<double> value, char separator) {
    if (!value || !std::isfinite(*value)) {
        check(text == "-", "no finite value reads -");
        return;
    }
    const std::size_t sep = text.size() >= 4 ? text.size() - 3 : std::string::npos;
    check(sep != std::string::npos && text[sep] == separator, "two decimals after the separator");
    std::string plain = text;
    plain[sep] = '.';
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const char c = plain[i];
        check((c >= '0' && c <= '9') || i == sep || (i == 0 && c == '-'), "digits only");
    }
    const long double parsed = std::strtold(plain.c_str(), nullptr);
    check(!(plain[0] == '-' && parsed == 0), "no sign on zero");
    const long double error = std::fabs(parsed - static_cast<long double>(*value));
    check(error <= 0.005L + std::fabs(static_cast<long double>(*value)) * 0x1p-60L, "within half a hundredth");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    ReadoutInput r;
    r.scale.FScreenPPI = in.take<int32_t>();
    r.scale.FZoom = in.take<float>();
    r.scale.FUnitPixels = in.take<int32_t>();
    const auto units = in.take<uint8_t>();
    r.scale.units = UnitChecks{(units & 1) != 0, (units & 2) != 0, (units & 4) != 0, (units & 8) != 0};
    r.vertical = in.takeBool();
    r.left = in.take<int32_t>();
    r.top = in.take<int32_t>();
    r.width = in.take<int32_t>();
    r.height = in.take<int32_t>();
    r.pointerX = in.take<int32_t>();
    r.pointerY = in.take<int32_t>();
    const char separator = in.takeBool() ? ',' : '.';  // what a regional setting gives

    const ReadoutValues values = readoutValues(r);
    const std::string text = readoutText(values, r.vertical, separator);
    const std::string between = r.vertical ? "\n\r" : " : ";
    const std::size_t at = text.find(between);
    check(at != std::string::npos && text.find(between, at + 1) == std::string::npos, "two numbers");
    checkNumber(text.substr(0, at), values.along, separator);
    checkNumber(text.substr(at + between.size()), values.edge, separator);
    check(text == readoutText(r, separator), "the same text from the input");
    return 0;
}
