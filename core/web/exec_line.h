#pragma once
// The command line of a desktop entry's Exec key, turned into the argument vector
// that starts the application on an address, as the Desktop Entry rules say.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel {

// `execLine` is the Exec value with its string escapes (\s \\ ...) already resolved.
// Arguments are separated by blanks outside quotes. Inside double quotes a backslash
// escapes `"`, `` ` ``, `$` and `\` (before any other character it is kept); outside
// quotes a backslash keeps the next character, and single quotes hold text as it is,
// as the common launchers accept. Then, in each unquoted argument:
//   %u %U %f %F   the address (only the first of them; the others are dropped);
//                 when the line has none, the address is appended as the last argument
//   %%            a literal "%"
//   %i %c %k and the deprecated %d %D %n %N %v %m   dropped; an argument made only of
//                 dropped codes is dropped whole
//   "%" before anything but a letter stays as it is.
// The address is always one argument, whatever it holds. The first argument is the
// program. nullopt for a line that must not be run: no program, an unclosed quote,
// or a field code the rules do not know.
[[nodiscard]] std::optional<std::vector<std::string>> execArguments(std::string_view execLine,
                                                                    std::string_view address);

}  // namespace zentrel
