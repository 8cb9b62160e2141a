#include "platform/device/PhoneWindow.h"

#include <QKeyEvent>
#include <QScreen>

namespace {

constexpr QSize preferredSize(540, 960);
constexpr QSize minimumSize(240, 240);
/// Leaves room for the title bar and the frame.
constexpr double largestShareOfMonitor = 0.9;

} // namespace

PhoneWindow::PhoneWindow(QWindow *window, Device *device)
    : QObject(window)
    , m_window(window)
    , m_device(device)
{
    window->setMinimumSize(minimumSize);
    resizeWithinMonitor(preferredSize);
    window->installEventFilter(this);
    connect(window, &QWindow::windowStateChanged, this, &PhoneWindow::stateChangedHandler);
}

void PhoneWindow::showAs(Orientation orientation)
{
    if (m_isLandscape == isLandscape(orientation))
        return;
    m_isLandscape = isLandscape(orientation);
    // A resize would only spoil the size that a maximised window returns to.
    if (m_window->windowStates().testAnyFlags(Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    // Whatever shape the user has dragged the window to, it ends up in the one that is asked for.
    const QSize size = m_window->size();
    const bool hasShape = (size.width() > size.height()) == m_isLandscape;
    resizeWithinMonitor(hasShape ? size : size.transposed());
}

void PhoneWindow::bringToFront()
{
    m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
    m_window->requestActivate();
}

bool PhoneWindow::eventFilter(QObject * /*watched*/, QEvent *event)
{
    if (event->type() == QEvent::Close) {
        event->ignore();
        emit m_device->closeRequested();
        return true;
    }
    // Where no window manager hands out the keyboard, the keys go to whatever lies under the pointer, and
    // Escape would do nothing until the user first clicked into the window.
    if (event->type() == QEvent::Show)
        m_window->requestActivate();
    return event->type() == QEvent::KeyPress && takeKey(*static_cast<QKeyEvent *>(event));
}

bool PhoneWindow::takeKey(const QKeyEvent &key)
{
    const bool isBack = key.key() == Qt::Key_Escape;
    const bool isTurn = key.keyCombination() == (Qt::ControlModifier | Qt::Key_R);
    if (isBack && !key.isAutoRepeat())
        emit m_device->backKeyPressed();
    if (isTurn && !key.isAutoRepeat())
        emit m_device->turned(m_isLandscape ? Orientation::Upright : Orientation::RotatedRight);
    return isBack || isTurn;
}

void PhoneWindow::stateChangedHandler(Qt::WindowState state)
{
    const bool isMinimised = state == Qt::WindowMinimized;
    if (std::exchange(m_isMinimised, isMinimised) == isMinimised)
        return;
    if (isMinimised)
        emit m_device->wentToBackground();
    else
        emit m_device->cameToForeground();
}

void PhoneWindow::resizeWithinMonitor(QSize size)
{
    const QSize room = m_window->screen()->availableSize() * largestShareOfMonitor;
    m_window->resize(size.scaled(size.boundedTo(room), Qt::KeepAspectRatio));
}
