#pragma once
// Starting a program on the user's behalf, as the browser launcher asks for it.

#include <cstdint>
#include <string_view>

namespace zentrel {

// Below kShellExecuteStarted: the program was not started.
using ShellExecuteResult = std::uintptr_t;
inline constexpr ShellExecuteResult kShellExecuteStarted = 32;
inline constexpr ShellExecuteResult kShellFileNotFound = 2;

class ShellExecute {
public:
    virtual ~ShellExecute() = default;

    // Starts `file` with `parameters` as its one argument, exactly as given: no shell
    // splits, expands or quotes anything. Returns at once; the program is not watched.
    [[nodiscard]] virtual ShellExecuteResult open(std::string_view file, std::string_view parameters) = 0;
};

}  // namespace zentrel
