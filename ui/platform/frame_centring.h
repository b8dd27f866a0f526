#pragma once
// Centres a window on a screen by its whole frame, title bar included: the frame
// the window manager gives it is known only once the window is shown, so the
// window is placed again when its frame turns out other than first assumed.

class QScreen;
class QWidget;

namespace zentrel {

// From now on, each time `window` is shown it is centred on `screen` (the primary
// screen when null) by its frame. The centring lives as long as the window.
void keepCentredOnScreen(QWidget& window, const QScreen* screen);

}  // namespace zentrel
