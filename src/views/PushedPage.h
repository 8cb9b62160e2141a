#pragma once

#include "platform/ui/Page.h"

/// A page that lies over a tab's first page: it hides the tab bar, and the back key pops it.
class PushedPage : public Page
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    Q_INVOKABLE virtual void goBack();
    /// Shows the live tab, and leaves this page's stack at its first page.
    Q_INVOKABLE void goHome();

protected:
    explicit PushedPage(PageStack &navigator);

    /// Has the user's record refreshed each time the application returns to the foreground.
    void refreshUserOnReturn();
};
