#include "bench/driver/ScreenReader.h"

#include "bench/FrameCode.h"

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

/// The station's pictures are this wide.
constexpr int sentWidth = 480;
/// A cell that is neither this dark nor this bright belongs to no picture, or to one decoded from nothing.
constexpr int darkest = 64;
constexpr int brightest = 192;

} // namespace

ScreenReader::ScreenReader()
    : m_connection(xcb_connect(nullptr, nullptr))
{
    if (xcb_connection_has_error(m_connection))
        qFatal("Cannot reach the benchmark's screen");
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
}

ScreenReader::~ScreenReader()
{
    xcb_disconnect(m_connection);
}

std::optional<int> ScreenReader::frameNumber(int width, int left, int top)
{
    const double scale = double(width) / sentWidth;
    const auto height = quint16(std::lround(FrameCode::height * scale));
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(m_connection,
                            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, qint16(left),
                                          qint16(top), quint16(width), height, ~0u),
                            nullptr),
        &std::free);
    // The screen has 24 bits a pixel, which come in four bytes.
    if (!image || xcb_get_image_data_length(image.get()) < width * height * 4)
        return std::nullopt;
    const uint8_t *const pixels = xcb_get_image_data(image.get());
    bool isClear = true;
    // Halfway up from the cells' middle, as the room's badges reach into the lower part of the app's.
    const int number = FrameCode::read([&](int x, int y) {
        const uint8_t *const pixel =
            pixels + (std::lround(y * scale / 2) * width + std::lround(x * scale)) * 4;
        const int brightness = (pixel[0] + pixel[1] + pixel[2]) / 3;
        isClear &= brightness < darkest || brightness > brightest;
        return brightness;
    });
    return isClear ? std::optional(number) : std::nullopt;
}
