#pragma once

#include "platform/store/LocalStore.h"
#include "platform/ui/Overlays.h"
#include "utils/CollectionManager.h"

/// The dialog service: the one spinner, the held alert and the pop-ups; and the store of the user's login
/// and settings.
struct SharedObj {
    using CloseHandler = Callback<const PopupResult &>;

    static inline QString androidOs;
    static inline QString androidSdk;
    /// The system is older than SDK level 19.
    static inline bool isVer = false;
    /// Which page a heart pop-up asks for the store: "favorite" or "broadcast".
    static inline QString heartLocation;

    /// The pop-up of each kind that was opened last, for as long as it lives.
    static inline QPointer<Popup> popup_pwd;
    static inline QPointer<Popup> popupForList;
    static inline QPointer<Popup> popupForHeart;
    static inline QPointer<Popup> popupForPolice;
    static inline QPointer<Popup> popupForKick;

    static void reset();
    static bool isIOS();

    static LocalStore &getLoginInfo();
    /// A switch of the user's settings, which is on unless he has stored it as off.
    static bool isSwitchedOn(const QString &key);

    /// Replaces the spinner. It goes by itself when the owner, who would have closed it, has gone.
    static void nativeProDigStart(const QString &message, QObject *owner);
    static void nativeProDigEnd();
    /// Closes the spinner only while it is still that owner's.
    static void nativeProDigEnd(const QObject *owner);

    /// Shows an alert in place of the one shown this way before.
    static void showAlertForSelf(Alert alert);
    static void showAlertForSelfClose();

    // The openers are defined beside their pop-ups. An orientation is "default" for portrait.
    static void nativeTextinputDigStart(const QString &message, CloseHandler closed);
    static void openMyAlertForList(const QString &title, const QList<Option> &rows, CloseHandler closed);
    static void openMyAlertForHeart(const QString &channelIdx, CloseHandler closed,
                                    const QString &orientation);
    static void resetMyAlertForHeart(const QString &orientation);
    static void openMyAlertForPresent(const QString &userIdx, CloseHandler closed);
    static void openMyAlertForPolice(const QString &userIdx, CloseHandler closed, const QString &orientation);
    static void resetMyAlertForPolice(const QString &orientation);
    /// The pop-up has no use for the caster's id.
    static void openMyAlertForKick(const QString &setCastId, const Value &userList,
                                   Callback<const QString &> banned, CloseHandler closed);

    /// Closes the pop-up in that slot, if there is one, and clears the slot.
    static void closePopup(QPointer<Popup> &slot);
};
