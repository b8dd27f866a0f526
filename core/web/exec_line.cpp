#include "core/web/exec_line.h"

namespace zentrel {
namespace {

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// What a backslash escapes inside double quotes.
bool isQuotedEscape(char c) { return c == '"' || c == '`' || c == '$' || c == '\\'; }

// The line cut into arguments with its quoting undone; nullopt when a quote is not closed.
std::optional<std::vector<std::string>> splitQuoted(std::string_view line) {
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false;  // "" is an argument too
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (isSeparator(c)) {
            if (inArgument) arguments.push_back(std::move(current));
            current.clear();
            inArgument = false;
            continue;
        }
        inArgument = true;
        if (c == '"') {
            for (++i;; ++i) {
                if (i == line.size()) return std::nullopt;
                if (line[i] == '"') break;
                if (line[i] == '\\' && i + 1 < line.size() && isQuotedEscape(line[i + 1])) ++i;
                current += line[i];
            }
        } else if (c == '\'') {
            const std::size_t close = line.find('\'', i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            current.append(line.substr(i + 1, close - i - 1));
            i = close;
        } else if (c == '\\' && i + 1 < line.size()) {
            current += line[++i];
        } else {
            current += c;
        }
    }
    if (inArgument) arguments.push_back(std::move(current));
    return arguments;
}

enum class Expanded { Kept, Dropped, Invalid };

// Expands the field codes of one argument into `out`. `addressUsed` says whether an
// earlier code already took the address.
Expanded expandFieldCodes(std::string_view argument, std::string_view address, bool& addressUsed, std::string& out) {
    out.clear();
    bool onlyDroppedCodes = !argument.empty();
    for (std::size_t i = 0; i < argument.size(); ++i) {
        if (argument[i] != '%' || i + 1 == argument.size() || (!isLetter(argument[i + 1]) && argument[i + 1] != '%')) {
            out += argument[i];
            onlyDroppedCodes = false;
            continue;
        }
        switch (argument[++i]) {
        case '%':
            out += '%';
            onlyDroppedCodes = false;
            break;
        case 'u': case 'U': case 'f': case 'F':
            if (!addressUsed) {
                out.append(address);
                onlyDroppedCodes = false;
                addressUsed = true;
            }
            break;
        case 'i': case 'c': case 'k':                                         // what the entry says of itself
        case 'd': case 'D': case 'n': case 'N': case 'v': case 'm': break;  // deprecated
        default: return Expanded::Invalid;
        }
    }
    return onlyDroppedCodes ? Expanded::Dropped : Expanded::Kept;
}

}  // namespace

std::optional<std::vector<std::string>> execArguments(std::string_view execLine, std::string_view address) {
    const auto split = splitQuoted(execLine);
    if (!split || split->empty()) return std::nullopt;
    std::vector<std::string> arguments;
    bool addressUsed = false;
    std::string expanded;
    for (const std::string& argument : *split) {
        switch (expandFieldCodes(argument, address, addressUsed, expanded)) {
        case Expanded::Invalid: return std::nullopt;
        case Expanded::Dropped: break;
        case Expanded::Kept: arguments.push_back(expanded); break;
        }
    }
    if (arguments.empty()) return std::nullopt;
    if (!addressUsed) arguments.emplace_back(address);
    return arguments;
}

}  // namespace zentrel
