#include "ui/platform/wayland_pointer.h"

#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <cstdio>

#include "core/ruler/pointer_sightings.h"
#include "ui/platform/kwin_script_pointer.h"
#include "ui/platform/mutter_screen_cast_pointer.h"
#include "ui/platform/screen_cast_portal_pointer.h"

namespace zentrel {
namespace {

struct Candidate {
    const char* name;     // for the one line said on the error stream
    const char* service;  // the bus name that must be there for it to be worth a try
    std::unique_ptr<DesktopPointer> (*make)(const std::filesystem::path& settingsFolder);
};

// KWin's script first: it asks nobody and casts no frames. Then the portal, the
// desktop's sanctioned way, which asks the user once; Mutter's own interface last,
// for a GNOME without the portal.
const Candidate kCandidates[] = {
    {"a KWin script", "org.kde.KWin",
     [](const std::filesystem::path&) { return std::unique_ptr<DesktopPointer>(new KWinScriptPointer); }},
    {"the screen-cast portal", "org.freedesktop.portal.Desktop",
     [](const std::filesystem::path& folder) {
         return std::unique_ptr<DesktopPointer>(
             new ScreenCastPortalPointer(folder / ScreenCastPortalPointer::kTokenFileName));
     }},
    {"Mutter's screen cast", "org.gnome.Mutter.ScreenCast",
     [](const std::filesystem::path&) { return std::unique_ptr<DesktopPointer>(new MutterScreenCastPointer); }},
};

std::optional<Point> toPoint(const std::optional<QPoint>& p) {
    if (!p) return std::nullopt;
    return Point{p->x(), p->y()};
}

}  // namespace

WaylandPointer::WaylandPointer(std::filesystem::path settingsFolder, QObject* parent)
    : QObject(parent), m_settingsFolder(std::move(settingsFolder)) {
    tryNext();
}

WaylandPointer::~WaylandPointer() = default;

void WaylandPointer::tryNext() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    while (bus.isConnected() && m_next < static_cast<int>(std::size(kCandidates))) {
        const Candidate& c = kCandidates[m_next++];
        if (!bus.interface()->isServiceRegistered(QString::fromLatin1(c.service))) continue;
        m_desktop = c.make(m_settingsFolder);
        m_desktopName = QString::fromLatin1(c.name);
        DesktopPointer* source = m_desktop.get();
        connect(source, &DesktopPointer::failed, this, [this, source](const QString& why, bool refused) {
            if (m_desktop.get() != source) return;  // said twice
            std::fprintf(stderr, "zentrel: %s gives no pointer: %s\n", qPrintable(m_desktopName), qPrintable(why));
            source->disconnect(this);
            // Not deleted inside its own signal: later, when the loop comes back.
            m_desktop.release()->deleteLater();
            if (refused) m_next = static_cast<int>(std::size(kCandidates));  // no going round the user's no
            tryNext();
        });
        std::fprintf(stderr, "zentrel: the pointer off X11 windows comes from %s\n", qPrintable(m_desktopName));
        return;
    }
    std::fprintf(stderr, "zentrel: no desktop interface tells the pointer off X11 windows; the readout shows it "
                         "only over X11 windows\n");
}

std::optional<QPoint> WaylandPointer::read() {
    const QPoint x = QCursor::pos();
    // The first place seen may be long stale (wherever the pointer last left X11 windows): only a move counts.
    if (m_xLast && x != *m_xLast) m_sinceXMoved.start();
    m_xLast = x;
    PointerSightings sightings;
    if (m_sinceXMoved.isValid() && m_sinceXMoved.elapsed() <= kXServerFreshMs) sightings.xServer = toPoint(x);
    if (m_desktop) sightings.desktop = toPoint(m_desktop->position());
    const std::optional<Point> shown = pointerToShow(sightings);
    if (!shown) return std::nullopt;
    return QPoint(shown->x, shown->y);
}

std::optional<ScreenLine> WaylandPointer::screenLine(QPoint point, bool vertical) const {
    if (!m_desktop) return std::nullopt;
    return m_desktop->screenLine(point, vertical);
}

}  // namespace zentrel
