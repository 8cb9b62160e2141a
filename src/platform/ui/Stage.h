#pragma once

#include "platform/device/Device.h"
#include "platform/ui/Overlays.h"
#include "platform/ui/PictureLoader.h"

/// The root of all that is shown: the logical screen with its orientation, and what lies over the pages.
/// One stage exists at a time.
class Stage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the application")
    Q_PROPERTY(QSize size READ size NOTIFY resized)
    Q_PROPERTY(int statusBarHeight READ statusBarHeight NOTIFY resized)
    Q_PROPERTY(bool isLandscape READ isLandscape NOTIFY resized)
    Q_PROPERTY(Overlays *overlays READ overlays CONSTANT)

public:
    enum class AspectRatio { Any, Portrait, Landscape };

    Stage();
    ~Stage() override;

    static Stage &current();

    /// The logical size held upright; the status bar takes its height off the top.
    void setScreen(QSize uprightSize, int statusBarHeight);
    QSize size() const { return isLandscape() ? m_uprightSize.transposed() : m_uprightSize; }
    int statusBarHeight() const { return m_statusBarHeight; }

    Orientation orientation() const { return m_orientation; }
    bool isLandscape() const { return ::isLandscape(m_orientation); }
    /// Turns the stage at once if it has the other shape, and keeps it to this one from then on.
    void setAspectRatio(AspectRatio ratio);
    /// Whether the stage turns with the device.
    bool autoOrients() const { return m_autoOrients; }
    void setAutoOrients(bool isOn) { m_autoOrients = isOn; }
    void lockToPortrait();

    Overlays *overlays() { return &m_overlays; }
    PictureLoader &pictures() { return m_pictures; }

signals:
    /// The stage is about to follow the device; a receiver prevents that by setting the flag.
    void orientationChanging(bool *isCancelled);
    void resized();

private:
    bool allows(Orientation orientation) const;
    void followDevice(Orientation orientation);
    void turnTo(Orientation orientation);

    QSize m_uprightSize;
    int m_statusBarHeight = 0;
    Orientation m_orientation = Orientation::Upright;
    AspectRatio m_aspectRatio = AspectRatio::Any;
    bool m_autoOrients = false;
    PictureLoader m_pictures;
    Overlays m_overlays;
};
