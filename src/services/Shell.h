#pragma once

#include "platform/core/Value.h"
#include "platform/ui/TabNavigator.h"

enum class PageId {
    /// Its data, when it is pushed over another live list, is what that one left: the user's sort and place.
    LiveListPage,
    VodListPage,
    FavorListPage,
    BroadcastSettingPage,
    SettingPage,
    /// Its data is a `ChannelRef`, or the `Value` of a recording.
    BroadcastingViewPage,
    /// Its data is the tab that the user asked for, as an `int`, when the login stood in his way.
    LoginPage,
    AdultAuthPage,
    MainNaviPage,
    ItemPage,
};

namespace Tab {

enum Index { live, vod, favor, cast, settings };

} // namespace Tab

/// What services, lists and pages ask of the application object. One exists at a time.
class Shell : public QObject
{
    Q_OBJECT

public:
    static Shell &current();
    /// The owner of a callback whose answer must outlive the page that asked.
    static QObject *owner() { return &current(); }

    virtual TabNavigator &tabs() = 0;
    PageStack &mainNavi() { return tabs().stack(Tab::live); }
    PageStack &vodNavi() { return tabs().stack(Tab::vod); }
    PageStack &favorNavi() { return tabs().stack(Tab::favor); }
    PageStack &castNavi() { return tabs().stack(Tab::cast); }
    PageStack &setNavi() { return tabs().stack(Tab::settings); }
    /// What the back buttons of the tabs' first pages do.
    void goToLiveList();
    virtual void reSetNavigatorIcon() = 0;

    /// While armed, the back key leads to the live tab and from there to the exit question; else it pops.
    virtual void setStageKeyDown() = 0;
    virtual void setStageRemoveKeyDown() = 0;

    /// The watch gate: whether a channel or a recording may be opened. It explains a refusal itself.
    virtual bool broadCastCall() = 0;
    /// Shows the service fault that `result` names, and then ends the application.
    virtual void serviceCheckFault(const Value &fault) = 0;
    virtual int getSoftKeyboardY() const = 0;

    virtual void registGCM() = 0;
    virtual void unregistGCM() = 0;

    /// From the launch until the request for the links has ended, or start-up can go no further.
    virtual bool isStartingUp() const = 0;
    /// A stored automatic login has yet to be answered, so it is not known whose lists to show.
    virtual bool isAutoLoginPending() const = 0;

signals:
    /// The automatic login has succeeded, or was dropped for want of a password.
    void autoLoginComp();
    /// It was refused, or cannot be made this time: the user goes on as a guest.
    void autoLoginRefused();
    void startUpEnded();

protected:
    Shell();
    ~Shell() override;
};
