#include "ui/web/detached_shell.h"

#include <QProcess>
#include <QString>

namespace zentrel {
namespace {
constexpr ShellExecuteResult kStarted = 33;

QString fromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

ShellExecuteResult DetachedShell::open(std::string_view file, std::string_view parameters) {
    if (file.empty()) return kShellFileNotFound;
    return QProcess::startDetached(fromUtf8(file), {fromUtf8(parameters)}) ? kStarted : kShellFileNotFound;
}

}  // namespace zentrel
