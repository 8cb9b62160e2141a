/*
 * Holds the user's camera and microphone and hands them to the preview and the sending stream.
 * Each change of a device ends in attach(), which passes on what is held now, null included. The
 * stream is held weakly, so one that has been destroyed is skipped.
 */
#include "components/player/OwnCapture.h"

#include "platform/media/PublishStream.h"
#include "platform/media/Video.h"
#include "utils/GlobalVars.h"
#include "utils/SharedObj.h"
#include "utils/device/DeviceSetting.h"

namespace {

constexpr int frontCamera = 1;

} // namespace

OwnCapture::OwnCapture(Video &preview)
    : m_preview(preview)
{
}

void OwnCapture::open(const QString &quality)
{
    // A phone may not be able to run both of its cameras at once.
    m_camera.reset();
    // Takes the old camera off the preview and the stream before the next is opened, so that
    // neither keeps it in use.
    attach();

    m_camera = DeviceSetting::cameraSetting(quality, GlobalVars::vars.index);
    if (!m_microphone)
        m_microphone = DeviceSetting::microphoneSetting();
    attach();
}

void OwnCapture::sendOn(PublishStream &stream)
{
    m_stream = &stream;
    attach();
}

void OwnCapture::release()
{
    m_camera.reset();
    m_microphone.reset();
    attach();
    m_preview.clear();
}

void OwnCapture::mirrorFrontCamera()
{
    m_preview.setMirrored(GlobalVars::vars.index == frontCamera && !SharedObj::isIOS());
}

void OwnCapture::attach()
{
    m_preview.attachCamera(m_camera);
    if (m_stream) {
        m_stream->attachCamera(m_camera);
        m_stream->attachMicrophone(m_microphone);
    }
}
