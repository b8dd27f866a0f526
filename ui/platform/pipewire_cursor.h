#pragma once
// The cursor of a screen cast, read from its PipeWire stream: the compositor
// sends the cursor's place as metadata beside the frames. Of each frame only the
// row and the column through the cursor are kept, for "Mesurer entre les bords";
// the frame itself is handed straight back. The stream is asked for at most
// 2.5 frames a second (one a readout period), so an idle desktop costs nothing
// and a moving pointer at most that. Runs on PipeWire's own thread.

#include <QPoint>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/ruler/edges.h"

namespace zentrel {

class PipeWireCursor {
public:
    // nodeId: the cast's stream node. origin: where the cast's top-left corner lies
    // on the screen. remoteFd: a connection to PipeWire handed over by a portal
    // (taken over), or -1 for the session's own PipeWire.
    PipeWireCursor(uint32_t nodeId, QPoint origin, int remoteFd = -1);
    ~PipeWireCursor();
    PipeWireCursor(const PipeWireCursor&) = delete;
    PipeWireCursor& operator=(const PipeWireCursor&) = delete;

    // False when PipeWire could not be reached or the stream not connected.
    [[nodiscard]] bool connected() const;
    // The cursor's last place on the screen; nullopt before the first report, while
    // the cursor lies outside the cast or is hidden, and after the stream ended.
    [[nodiscard]] std::optional<QPoint> position() const;
    // True once the stream has ended or failed.
    [[nodiscard]] bool ended() const;
    // The screen's row (or, `vertical`, column) through `point`, from the last frame,
    // where that frame's line through the cursor is that very line: nullopt when the
    // cursor has since moved with no new frame, or the line lay elsewhere.
    [[nodiscard]] std::optional<ScreenLine> line(QPoint point, bool vertical) const;

private:
    struct Stream;
    std::unique_ptr<Stream> m_stream;
};

}  // namespace zentrel
