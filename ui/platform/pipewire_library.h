#pragma once
// libpipewire, opened the first time a screen cast needs it: a ruler that never
// reads a cast (every X11 session) neither loads it at start nor needs it installed.

#include <pipewire/pipewire.h>

namespace zentrel {

// The library's functions the screen cast's cursor calls, each under its own name.
#define ZENTREL_PIPEWIRE_FUNCTIONS(X)                                                                   \
    X(pw_init) X(pw_thread_loop_new) X(pw_thread_loop_lock) X(pw_thread_loop_unlock)                    \
    X(pw_thread_loop_get_loop) X(pw_thread_loop_start) X(pw_thread_loop_stop) X(pw_thread_loop_destroy) \
    X(pw_context_new) X(pw_context_connect) X(pw_context_connect_fd) X(pw_context_destroy)              \
    X(pw_core_disconnect) X(pw_properties_new) X(pw_stream_new) X(pw_stream_add_listener)               \
    X(pw_stream_connect) X(pw_stream_update_params) X(pw_stream_dequeue_buffer)                         \
    X(pw_stream_queue_buffer) X(pw_stream_destroy)

struct PipeWireLibrary {
#define ZENTREL_PIPEWIRE_MEMBER(name) decltype(&::name) name = nullptr;
    ZENTREL_PIPEWIRE_FUNCTIONS(ZENTREL_PIPEWIRE_MEMBER)
#undef ZENTREL_PIPEWIRE_MEMBER
};

// The library, opened and initialised once; nullptr when it is not installed or
// lacks one of the functions.
[[nodiscard]] const PipeWireLibrary* pipeWireLibrary();

}  // namespace zentrel
