// The pop-up openers of SharedObj: which pop-up each one makes, how large, and in which slot it is kept.

#include "components/popup/HeartPopUpMobile.h"
#include "components/popup/MyPopupComponent.h"
#include "components/popup/PolicePopup.h"
#include "components/popup/listSelectPopUp.h"
#include "components/popup/memberKickOutPopUp.h"
#include "platform/ui/Stage.h"
#include "utils/GlobalFunctions.h"
#include "utils/SharedObj.h"

namespace {

// The orientation word for the upright layout; the reset functions take any other word as wide.
const QString portrait = "default";

QSizeF uprightScreen()
{
    return QSize(GlobalFunctions::APPLICATION_X, GlobalFunctions::APPLICATION_Y);
}

QSizeF wideScreen()
{
    // Swaps the sides: 1080 by 1920 becomes 1920 by 1080.
    return uprightScreen().transposed();
}

void placeOnHalfOfWideScreen(Popup &popup)
{
    popup.place(wideScreen(), wideScreen().width() / 2, wideScreen().height() / 2);
}

void open(QPointer<Popup> &slot, Popup *popup, SharedObj::CloseHandler closed)
{
    // The slot is filled before the overlay opens the pop-up, and the openers then place it
    // through the slot. As a QPointer it turns null once the pop-up is deleted, which the reset
    // functions test.
    slot = popup;
    Stage::current().overlays()->openPopup(popup, std::move(closed));
}

} // namespace

void SharedObj::nativeTextinputDigStart(const QString &message, CloseHandler closed)
{
    Stage &stage = Stage::current();
    const QSizeF screen = stage.size();
    open(popup_pwd, new MyPopupComponent(message, MyPopupComponent::State::pwd), std::move(closed));
    // On a stage of 1000 by 2000 the prompt gets 800 by 600. This uses the stage's actual size,
    // where the other openers use the fixed application size.
    popup_pwd->place(screen, 0.8 * screen.width(), 0.3 * screen.height());
    // The screen may turn while the prompt is open: it keeps its size and is centred again, so that
    // its buttons stay on the screen.
    QObject::connect(&stage, &Stage::resized, popup_pwd, [popup = popup_pwd.data(), &stage] {
        // The raw pointer holds here because the same pop-up is the connection's context, so Qt
        // drops the connection when it is destroyed. Going through popup_pwd instead could move a
        // later prompt that has taken the slot.
        const QSizeF card = popup->geometry().size();
        popup->place(stage.size(), card.width(), card.height());
    });
}

void SharedObj::openMyAlertForList(const QString &title, const QList<Option> &rows, CloseHandler closed)
{
    constexpr qreal widest = 600;
    constexpr qreal sideMargins = 80;
    open(popupForList, new listSelectPopUp(title, rows), std::move(closed));
    // An upright width of 1080 gives 600, the cap; a width of 640 gives 560, leaving the margins.
    // No height is passed.
    popupForList->place(uprightScreen(), std::min(widest, uprightScreen().width() - sideMargins));
}

void SharedObj::openMyAlertForHeart(const QString &channelIdx, CloseHandler closed,
                                    const QString &orientation)
{
    open(popupForHeart, new HeartPopUpMobile(channelIdx, HeartPopUpMobile::Code::spon), std::move(closed));
    // Uses the same placement as a later turn of the screen, so both give the same size.
    resetMyAlertForHeart(orientation);
}

void SharedObj::resetMyAlertForHeart(const QString &orientation)
{
    // Lets callers report a turn without knowing whether the pop-up is open.
    if (!popupForHeart)
        return;
    if (orientation == portrait)
        popupForHeart->place(uprightScreen(), 0.8 * uprightScreen().width(), 0.3 * uprightScreen().height());
    else
        placeOnHalfOfWideScreen(*popupForHeart);
}

void SharedObj::openMyAlertForPresent(const QString &userIdx, CloseHandler closed)
{
    // Gifts share the slot of sponsorships, so resetMyAlertForHeart() places whichever of the two
    // was opened last.
    open(popupForHeart, new HeartPopUpMobile(userIdx, HeartPopUpMobile::Code::gift), std::move(closed));
    resetMyAlertForHeart(portrait);
}

void SharedObj::openMyAlertForPolice(const QString &userIdx, CloseHandler closed, const QString &orientation)
{
    open(popupForPolice, new PolicePopup(userIdx), std::move(closed));
    resetMyAlertForPolice(orientation);
}

void SharedObj::resetMyAlertForPolice(const QString &orientation)
{
    if (!popupForPolice)
        return;
    // Only a width is passed: for 1080 by 1920 it is 972 upright, and 960 on the wide screen.
    if (orientation == portrait)
        popupForPolice->place(uprightScreen(), 0.9 * uprightScreen().width());
    else
        popupForPolice->place(wideScreen(), wideScreen().width() / 2);
}

void SharedObj::openMyAlertForKick(const QString & /*setCastId*/, const Value &userList,
                                   Callback<const QString &> banned, CloseHandler closed)
{
    // The ban callback goes to the pop-up, separately from the close handler, because a ban can be
    // agreed to after closing.
    open(popupForKick, new memberKickOutPopUp(userList, std::move(banned)), std::move(closed));
    placeOnHalfOfWideScreen(*popupForKick);
}
