#include "core/ini/text_encoding.h"

#include <array>
#include <cstdint>

namespace zentrel {
namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Any code point up to U+10FFFF, surrogates included (they come from UTF-16 text).
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool inRange(unsigned char b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; }

// Decodes one code point at bytes[i]; returns its length, or 0 when the bytes there are no UTF-8.
std::size_t decodeUtf8(std::string_view bytes, std::size_t i, char32_t& cp) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(bytes[i + k]); };
    const std::size_t left = bytes.size() - i;
    const unsigned char lead = b(0);
    std::size_t len = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        len = 2, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        len = 3, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        len = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (left < len) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        if ((b(k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const std::size_t len = decodeUtf8(bytes, i, cp);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

std::string replaceInvalidUtf8(std::string_view bytes) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char lead = at(i);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        // How many continuation bytes follow the lead, and the range of the first of them.
        std::size_t need = 0;
        unsigned lo = 0x80, hi = 0xBF;
        if (inRange(lead, 0xC2, 0xDF)) need = 1;
        else if (lead == 0xE0) need = 2, lo = 0xA0;
        else if (lead == 0xED) need = 2, hi = 0x9F;
        else if (inRange(lead, 0xE1, 0xEF)) need = 2;
        else if (lead == 0xF0) need = 3, lo = 0x90;
        else if (inRange(lead, 0xF1, 0xF3)) need = 3;
        else if (lead == 0xF4) need = 3, hi = 0x8F;

        std::size_t end = i + 1;
        if (lead == 0xED && end + 1 < bytes.size() && inRange(at(end), 0xA0, 0xBF) && inRange(at(end + 1), 0x80, 0xBF)) {
            out += kReplacement;  // an encoded surrogate
            i = end + 2;
            continue;
        }
        bool complete = need > 0;
        for (std::size_t k = 0; k < need; ++k, ++end) {
            if (end >= bytes.size() || !inRange(at(end), k == 0 ? lo : 0x80, k == 0 ? hi : 0xBF)) {
                complete = false;
                break;
            }
        }
        if (complete) out.append(bytes.substr(i, end - i));
        else out += kReplacement;
        i = end;
    }
    return out;
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else if (byte < 0xA0) {
            appendUtf8(out, kHighControls[byte - 0x80]);
        } else {
            appendUtf8(out, byte);
        }
    }
    return out;
}

std::optional<std::string> utf8ToCp1252(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const std::size_t len = decodeUtf8(utf8, i, cp);
        if (len == 0) return std::nullopt;
        i += len;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        bool found = false;
        for (std::size_t k = 0; k < kHighControls.size(); ++k) {
            if (kHighControls[k] == cp) {
                out += static_cast<char>(0x80 + k);
                found = true;
                break;
            }
        }
        if (!found) return std::nullopt;
    }
    return out;
}

std::string_view utf8Prefix(std::string_view utf8, std::size_t maxChars) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < maxChars && i < utf8.size(); ++n) {
        char32_t cp = 0;
        const std::size_t len = decodeUtf8(utf8, i, cp);
        i += len == 0 ? 1 : len;
    }
    return utf8.substr(0, i);
}

std::string utf16ToText(std::string_view units, bool bigEndian) {
    const auto unit = [&](std::size_t k) -> char32_t {
        const auto a = static_cast<unsigned char>(units[k]);
        const auto b = static_cast<unsigned char>(units[k + 1]);
        return bigEndian ? char32_t(a) << 8 | b : char32_t(b) << 8 | a;
    };
    const std::size_t count = units.size() / 2 * 2;
    std::string out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; i += 2) {
        char32_t cp = unit(i);
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 2 < count) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        appendUtf8(out, cp);
    }
    return out;
}

std::string utf16FromText(std::string_view text, bool bigEndian) {
    std::string out;
    out.reserve(text.size() * 2);
    const auto put = [&](char32_t u) {
        const auto high = static_cast<char>(u >> 8);
        const auto low = static_cast<char>(u & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t len = 1;
        char32_t cp = lead;
        if (lead >= 0xC0 && lead <= 0xDF) len = 2, cp = lead & 0x1Fu;
        else if (lead >= 0xE0 && lead <= 0xEF) len = 3, cp = lead & 0x0Fu;
        else if (lead >= 0xF0 && lead <= 0xF4) len = 4, cp = lead & 0x07u;
        else if (lead >= 0x80) len = 0;
        for (std::size_t k = 1; k < len; ++k) {
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                len = 0;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        }
        if (len == 0 || cp > 0x10FFFF) {
            put(0xFFFD);
            i += 1;
            continue;
        }
        if (cp >= 0x10000) {
            put(0xD800 + ((cp - 0x10000) >> 10));
            put(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            put(cp);
        }
        i += len;
    }
    return out;
}

}  // namespace zentrel
