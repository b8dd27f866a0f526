#pragma once
// Starting a program on the user's behalf, as the browser launcher asks for it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zentrel {

// Below kShellExecuteStarted: the program was not started.
using ShellExecuteResult = std::uintptr_t;
inline constexpr ShellExecuteResult kShellExecuteStarted = 32;
inline constexpr ShellExecuteResult kShellFileNotFound = 2;

class ShellExecute {
public:
    virtual ~ShellExecute() = default;

    // Starts `program` (a path, or a name looked for in $PATH) with `arguments`, each
    // handed over exactly as given: no shell splits, expands or quotes anything.
    // Returns at once; the program is not watched.
    [[nodiscard]] virtual ShellExecuteResult open(std::string_view program, std::span<const std::string> arguments) = 0;
};

}  // namespace zentrel
