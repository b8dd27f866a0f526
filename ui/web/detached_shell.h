#pragma once
// Starts a program as a process of its own with its arguments, through no shell:
// neither the program's name nor an argument is ever split, expanded or run as a command.

#include "core/web/shell_execute.h"

namespace zentrel {

class DetachedShell final : public ShellExecute {
public:
    // 33 once the process is started; kShellFileNotFound when it could not be (no
    // such program, not executable, empty name).
    ShellExecuteResult open(std::string_view program, std::span<const std::string> arguments) override;
};

}  // namespace zentrel
