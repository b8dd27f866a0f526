#pragma once
// The application object: its title and help file, the running program's path,
// and the error box in which a failed command reports itself.

#include <QString>
#include <filesystem>
#include <string>

namespace zentrel {

class Application {
public:
    QString Title;
    QString HelpFile;

    // The full path of the running program file.
    [[nodiscard]] static std::filesystem::path exeName();

    // An error box titled with the application's title; a final "." is added to the message.
    virtual void showError(const QString& message) const;
    virtual ~Application() = default;
};

}  // namespace zentrel
