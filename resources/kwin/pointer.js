// Loaded into KWin by a ruler: tells it where the pointer is, at once and then
// whenever it moves, at most once a readout period (the last place always goes).
// ZENTREL_SERVICE is the ruler's own name on the session bus.
const service = "ZENTREL_SERVICE";
const periodMs = 400;
let lastSent = 0;
const later = new QTimer();
later.singleShot = true;

function send() {
    lastSent = Date.now();
    const p = workspace.cursorPos;
    callDBus(service, "/org/zentrel/Pointer", "org.zentrel.Pointer", "Moved", String(p.x), String(p.y));
}

later.timeout.connect(send);
workspace.cursorPosChanged.connect(function () {
    if (later.active) return;
    const wait = lastSent + periodMs - Date.now();
    if (wait <= 0) {
        send();
    } else {
        later.interval = wait;
        later.start();
    }
});
send();
