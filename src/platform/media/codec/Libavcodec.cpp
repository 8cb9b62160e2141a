#include "platform/media/codec/Libavcodec.h"

#include <QtGlobal>

#include <dlfcn.h>
#include <thread>

namespace {

/// The version that the headers describe.
constexpr const char *fileName = "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR);

template<typename Function>
void resolve(void *library, Function &function, const char *name)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function)
        qFatal("%s has no %s", fileName, name);
}

Libavcodec load()
{
    // The library stays loaded to the end.
    void *const library = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        qFatal("Cannot load the codecs: %s", dlerror());
    Libavcodec functions{};
#define PELORA_RESOLVE(name) resolve(library, functions.name, #name)
    PELORA_RESOLVE(av_new_packet);
    PELORA_RESOLVE(av_packet_alloc);
    PELORA_RESOLVE(av_packet_free);
    PELORA_RESOLVE(avcodec_alloc_context3);
    PELORA_RESOLVE(avcodec_find_decoder);
    PELORA_RESOLVE(avcodec_find_decoder_by_name);
    PELORA_RESOLVE(avcodec_find_encoder);
    PELORA_RESOLVE(avcodec_find_encoder_by_name);
    PELORA_RESOLVE(avcodec_flush_buffers);
    PELORA_RESOLVE(avcodec_free_context);
    PELORA_RESOLVE(avcodec_open2);
    PELORA_RESOLVE(avcodec_receive_frame);
    PELORA_RESOLVE(avcodec_receive_packet);
    PELORA_RESOLVE(avcodec_send_frame);
    PELORA_RESOLVE(avcodec_send_packet);
#undef PELORA_RESOLVE
    return functions;
}

} // namespace

const Libavcodec &Libavcodec::get()
{
    static const Libavcodec functions = load();
    return functions;
}

// The thread is joined at the end of the process, should the loading still go on then.
void Libavcodec::loadAhead()
{
    static const std::jthread loader([] { get(); });
}
