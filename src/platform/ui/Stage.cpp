#include "platform/ui/Stage.h"

namespace {

Stage *currentStage = nullptr;

} // namespace

Stage::Stage()
{
    Q_ASSERT(!currentStage);
    currentStage = this;
    connect(&Device::current(), &Device::turned, this, &Stage::followDevice);
}

Stage::~Stage()
{
    currentStage = nullptr;
}

Stage &Stage::current()
{
    Q_ASSERT(currentStage);
    return *currentStage;
}

void Stage::setScreen(QSize uprightSize, int statusBarHeight)
{
    m_uprightSize = uprightSize;
    m_statusBarHeight = statusBarHeight;
    emit resized();
}

void Stage::setAspectRatio(AspectRatio ratio)
{
    m_aspectRatio = ratio;
    if (!allows(m_orientation))
        turnTo(isLandscape() ? Orientation::Upright : Orientation::RotatedRight);
}

void Stage::lockToPortrait()
{
    setAspectRatio(AspectRatio::Portrait);
    setAutoOrients(false);
}

bool Stage::allows(Orientation orientation) const
{
    return m_aspectRatio == AspectRatio::Any
           || ::isLandscape(orientation) == (m_aspectRatio == AspectRatio::Landscape);
}

void Stage::followDevice(Orientation orientation)
{
    if (!m_autoOrients || orientation == m_orientation || !allows(orientation))
        return;
    bool isCancelled = false;
    emit orientationChanging(&isCancelled);
    if (!isCancelled)
        turnTo(orientation);
}

void Stage::turnTo(Orientation orientation)
{
    const QSize oldSize = size();
    m_orientation = orientation;
    Device::current().showAs(orientation);
    if (size() != oldSize)
        emit resized();
}
