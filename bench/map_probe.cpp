// Tells when a new top-level window becomes viewable, from the X server's own
// events: prints "ready" once it listens, then, for the first window mapped on
// the root, "<CLOCK_MONOTONIC ns> <window id> <width> <height>".

#include <X11/Xlib.h>

#include <cstdio>
#include <ctime>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 2;
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (event.type != MapNotify || event.xmap.event != root || event.xmap.override_redirect) continue;
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, event.xmap.window, &attributes) || attributes.map_state != IsViewable) {
            continue;
        }
        std::printf("%lld %lu %d %d\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                    event.xmap.window, attributes.width, attributes.height);
        return 0;
    }
}
