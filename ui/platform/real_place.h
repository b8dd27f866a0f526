#pragma once
// Where a top-level window really lies, for a compositor that places XWayland
// windows itself without telling them (weston puts a window asked at 0,0 where
// it likes, inside a frame of its own, and sends no ConfigureNotify for the move).
// The X server knows the place: the window's origin translated to the root.
// Qt is told it by a ConfigureNotify the program sends to its own window, as a
// window manager that follows the ICCCM would have sent, so the window's
// geometry (and with it the readout's edge and the saved place) is the real one.

class QWidget;

namespace zentrel {

// One round trip to the X server; nothing when the window already knows its place
// or is not an X11 window.
void followRealPlace(QWidget& window);

}  // namespace zentrel
