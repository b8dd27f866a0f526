#include "ui/web/detached_shell.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace zentrel {
namespace {
constexpr ShellExecuteResult kStarted = 33;

QString fromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

ShellExecuteResult DetachedShell::open(std::string_view program, std::span<const std::string> arguments) {
    if (program.empty()) return kShellFileNotFound;
    QStringList list;
    for (const std::string& argument : arguments) list.append(fromUtf8(argument));
    // Qt reports a program that could not be executed (missing, not executable) as false.
    return QProcess::startDetached(fromUtf8(program), list) ? kStarted : kShellFileNotFound;
}

}  // namespace zentrel
