// The pop-up openers of SharedObj: which pop-up each one makes, how large, and in which slot it is kept.

#include "components/popup/MyPopupComponent.h"
#include "components/popup/listSelectPopUp.h"
#include "platform/ui/Stage.h"
#include "utils/GlobalFunctions.h"
#include "utils/SharedObj.h"

namespace {

QSizeF uprightScreen()
{
    return QSize(GlobalFunctions::APPLICATION_X, GlobalFunctions::APPLICATION_Y);
}

void open(QPointer<Popup> &slot, Popup *popup, SharedObj::CloseHandler closed)
{
    slot = popup;
    Stage::current().overlays()->openPopup(popup, std::move(closed));
}

} // namespace

void SharedObj::nativeTextinputDigStart(const QString &message, CloseHandler closed)
{
    const QSizeF screen = Stage::current().size();
    open(popup_pwd, new MyPopupComponent(message, MyPopupComponent::State::pwd), std::move(closed));
    popup_pwd->place(screen, 0.8 * screen.width(), 0.3 * screen.height());
}

void SharedObj::openMyAlertForList(const QString &title, const QList<Option> &rows, CloseHandler closed)
{
    constexpr qreal widest = 600;
    constexpr qreal sideMargins = 80;
    open(popupForList, new listSelectPopUp(title, rows), std::move(closed));
    popupForList->place(uprightScreen(), std::min(widest, uprightScreen().width() - sideMargins));
}
