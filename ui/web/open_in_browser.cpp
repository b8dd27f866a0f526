#include "ui/web/open_in_browser.h"

#include "core/web/OpenWWW.h"
#include "ui/platform/ruler_services.h"

namespace zentrel {

void openInBrowser(RulerServices& services, std::string_view address) {
    if (const auto error = OpenInBrowser(services.fileTypeRegistry(), services.shellExecute(), address)) {
        services.showError(QString::fromStdString(error->message));
    }
}

}  // namespace zentrel
