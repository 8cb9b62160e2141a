#pragma once

#include "platform/ui/Page.h"

/// The first page of a tab: it stands upright over the tab bar and gives the back key to the application.
class FirstPage : public Page
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    void activated() override;
    /// The back button of the action bar leads to the live list.
    Q_INVOKABLE void backClickHandler();

protected:
    explicit FirstPage(PageStack &navigator);
};
