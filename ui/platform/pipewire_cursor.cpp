#include "ui/platform/pipewire_cursor.h"

#include <spa/buffer/meta.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <span>

#include "core/ruler/cast_lines.h"
#include "core/ruler/frame_line.h"
#include "ui/platform/pipewire_library.h"

namespace zentrel {
namespace {

// Room for the cursor's metadata with a bitmap as large as compositors send (we read only the place).
constexpr size_t cursorMetaSize(int side) {
    return sizeof(spa_meta_cursor) + sizeof(spa_meta_bitmap) + static_cast<size_t>(side) * static_cast<size_t>(side) * 4;
}

// The byte order of the formats the stream offers; nullopt for any other.
std::optional<FrameLayout> layoutOf(spa_video_format format) {
    switch (format) {
    case SPA_VIDEO_FORMAT_BGRx:
    case SPA_VIDEO_FORMAT_BGRA:
        return FrameLayout::Bgrx;
    case SPA_VIDEO_FORMAT_RGBx:
    case SPA_VIDEO_FORMAT_RGBA:
        return FrameLayout::Rgbx;
    default:
        return std::nullopt;
    }
}

// The frame's pixels in a buffer, when it carries a whole new frame we can read:
// a buffer may carry only the cursor's metadata, or a frame the compositor marks as damaged.
std::span<const uint8_t> frameIn(const spa_buffer* buffer) {
    if (buffer->n_datas < 1) return {};
    const spa_data& d = buffer->datas[0];
    if (d.data == nullptr || d.chunk == nullptr || d.chunk->size == 0 ||
        (static_cast<uint32_t>(d.chunk->flags) & SPA_CHUNK_FLAG_CORRUPTED) != 0 || d.chunk->offset >= d.maxsize) {
        return {};
    }
    return {static_cast<const uint8_t*>(d.data) + d.chunk->offset,
            std::min<size_t>(d.chunk->size, d.maxsize - d.chunk->offset)};
}

}  // namespace

struct PipeWireCursor::Stream {
    const PipeWireLibrary* pw = nullptr;
    QPoint origin;
    pw_thread_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    pw_stream* stream = nullptr;
    spa_hook listener{};
    bool connected = false;
    std::atomic<bool> ended{false};
    std::atomic<bool> known{false};
    std::atomic<int64_t> packed{0};  // x in the high half, y in the low half
    std::optional<FrameShape> shape;  // the negotiated frame, stride aside; only on PipeWire's thread
    mutable std::mutex linesMutex;
    CastLines lines{{0, 0}};  // guarded by linesMutex

    void forgetLines() {
        const std::lock_guard lock(linesMutex);
        lines.forget();
    }

    void store(int32_t x, int32_t y) {
        packed.store((static_cast<int64_t>(x) << 32) | static_cast<uint32_t>(y));
        known.store(true);
    }

    // The cursor's last place on the screen, if known.
    std::optional<Point> cursor() const {
        if (!known.load()) return std::nullopt;
        const int64_t p = packed.load();
        return Point{static_cast<int32_t>(p >> 32), static_cast<int32_t>(static_cast<uint32_t>(p))};
    }

    static void onStateChanged(void* data, pw_stream_state, pw_stream_state state, const char*) {
        auto* self = static_cast<Stream*>(data);
        if (state == PW_STREAM_STATE_ERROR || state == PW_STREAM_STATE_UNCONNECTED) {
            self->known.store(false);
            self->ended.store(true);
            self->forgetLines();
        }
    }

    static void onParamChanged(void* data, uint32_t id, const spa_pod* param) {
        auto* self = static_cast<Stream*>(data);
        if (param == nullptr || id != SPA_PARAM_Format) return;
        spa_video_info_raw info{};
        self->shape.reset();
        if (spa_format_video_raw_parse(param, &info) >= 0) {
            if (const std::optional<FrameLayout> layout = layoutOf(info.format)) {
                self->shape = FrameShape{static_cast<int32_t>(std::min<uint32_t>(info.size.width, INT32_MAX / 4)),
                                         static_cast<int32_t>(std::min<uint32_t>(info.size.height, INT32_MAX)), 0,
                                         *layout};
            }
        }
        self->forgetLines();
        // Buffers in memory we can map, and room for the cursor's metadata.
        uint8_t buffer[1024];
        spa_pod_builder b = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
        const spa_pod* params[2];
        params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &b, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_dataType,
            SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemPtr) | (1 << SPA_DATA_MemFd))));
        params[1] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &b, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Cursor),
            SPA_PARAM_META_size,
            SPA_POD_CHOICE_RANGE_Int(static_cast<int>(cursorMetaSize(64)), static_cast<int>(cursorMetaSize(1)),
                                     static_cast<int>(cursorMetaSize(384)))));
        self->pw->pw_stream_update_params(self->stream, params, 2);
    }

    static void onProcess(void* data) {
        auto* self = static_cast<Stream*>(data);
        while (pw_buffer* b = self->pw->pw_stream_dequeue_buffer(self->stream)) {
            const auto* cursor = static_cast<const spa_meta_cursor*>(
                spa_buffer_find_meta_data(b->buffer, SPA_META_Cursor, sizeof(spa_meta_cursor)));
            if (cursor != nullptr) {
                // An id of 0: no cursor in the cast (outside it, or hidden).
                if (cursor->id != 0) {
                    self->store(cursor->position.x + self->origin.x(), cursor->position.y + self->origin.y());
                } else {
                    self->known.store(false);
                }
            }
            std::optional<Point> inFrame = self->cursor();
            if (inFrame) *inFrame = Point{inFrame->x - self->origin.x(), inFrame->y - self->origin.y()};
            const std::span<const uint8_t> frame = frameIn(b->buffer);
            std::optional<FrameShape> shape = self->shape;
            if (shape && !frame.empty()) {
                // A stride of 0 says the rows follow each other with nothing between.
                const int32_t stride = b->buffer->datas[0].chunk->stride;
                shape->strideBytes = stride > 0 ? stride : shape->width * 4;
            }
            {
                const std::lock_guard lock(self->linesMutex);
                self->lines.onBuffer(inFrame, frame, shape);
            }
            self->pw->pw_stream_queue_buffer(self->stream, b);
        }
    }

    const pw_stream_events events = [] {
        pw_stream_events e{};
        e.version = PW_VERSION_STREAM_EVENTS;
        e.state_changed = onStateChanged;
        e.param_changed = onParamChanged;
        e.process = onProcess;
        return e;
    }();
};

PipeWireCursor::PipeWireCursor(uint32_t nodeId, QPoint origin, int remoteFd) : m_stream(std::make_unique<Stream>()) {
    Stream& s = *m_stream;
    s.pw = pipeWireLibrary();
    s.origin = origin;
    s.lines = CastLines({origin.x(), origin.y()});
    s.loop = s.pw != nullptr ? s.pw->pw_thread_loop_new("zentrel-cursor", nullptr) : nullptr;
    if (s.loop == nullptr) {
        if (remoteFd >= 0) close(remoteFd);
        return;
    }
    const PipeWireLibrary& pw = *s.pw;
    pw.pw_thread_loop_lock(s.loop);
    s.context = pw.pw_context_new(pw.pw_thread_loop_get_loop(s.loop), nullptr, 0);
    if (s.context != nullptr) {
        s.core = remoteFd >= 0 ? pw.pw_context_connect_fd(s.context, remoteFd, nullptr, 0)
                               : pw.pw_context_connect(s.context, nullptr, 0);
        remoteFd = -1;  // taken over by PipeWire, whatever came of it
    }
    if (s.core != nullptr) {
        s.stream = pw.pw_stream_new(s.core, "zentrel-cursor",
                                 pw.pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY, "Capture",
                                                   PW_KEY_MEDIA_ROLE, "Screen", nullptr));
    }
    if (s.stream != nullptr) {
        pw.pw_stream_add_listener(s.stream, &s.listener, &s.events, &s);
        uint8_t buffer[1024];
        spa_pod_builder b = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
        const spa_rectangle defaultSize = SPA_RECTANGLE(320, 240);
        const spa_rectangle minSize = SPA_RECTANGLE(1, 1);
        const spa_rectangle maxSize = SPA_RECTANGLE(16384, 16384);
        const spa_fraction noRate = SPA_FRACTION(0, 1);
        // One frame a readout period at most: 5/2 a second.
        const spa_fraction maxRate = SPA_FRACTION(5, 2);
        const spa_fraction minRate = SPA_FRACTION(1, 1);
        const spa_pod* format = static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &b, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
            SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
            SPA_POD_CHOICE_ENUM_Id(5, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRA,
                                   SPA_VIDEO_FORMAT_RGBx, SPA_VIDEO_FORMAT_RGBA),
            SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&defaultSize, &minSize, &maxSize),
            SPA_FORMAT_VIDEO_framerate, SPA_POD_Fraction(&noRate), SPA_FORMAT_VIDEO_maxFramerate,
            SPA_POD_CHOICE_RANGE_Fraction(&maxRate, &minRate, &maxRate)));
        const auto flags = static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS);
        s.connected = pw.pw_stream_connect(s.stream, PW_DIRECTION_INPUT, nodeId, flags, &format, 1) == 0;
    }
    pw.pw_thread_loop_unlock(s.loop);
    if (remoteFd >= 0) close(remoteFd);
    if (s.connected) pw.pw_thread_loop_start(s.loop);
}

PipeWireCursor::~PipeWireCursor() {
    Stream& s = *m_stream;
    if (s.loop == nullptr) return;
    const PipeWireLibrary& pw = *s.pw;
    pw.pw_thread_loop_stop(s.loop);
    if (s.stream != nullptr) pw.pw_stream_destroy(s.stream);
    if (s.core != nullptr) pw.pw_core_disconnect(s.core);
    if (s.context != nullptr) pw.pw_context_destroy(s.context);
    pw.pw_thread_loop_destroy(s.loop);
}

bool PipeWireCursor::connected() const { return m_stream->connected; }

bool PipeWireCursor::ended() const { return m_stream->ended.load(); }

std::optional<QPoint> PipeWireCursor::position() const {
    const std::optional<Point> at = m_stream->cursor();
    if (!at) return std::nullopt;
    return QPoint(at->x, at->y);
}

std::optional<ScreenLine> PipeWireCursor::line(QPoint point, bool vertical) const {
    if (m_stream->ended.load()) return std::nullopt;
    const std::lock_guard lock(m_stream->linesMutex);
    return m_stream->lines.line({point.x(), point.y()}, vertical);
}

}  // namespace zentrel
