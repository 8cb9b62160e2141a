#pragma once

#include "platform/ui/Stage.h"

/// The stage, with the events that concern the whole application.
class AppStage : public Stage
{
    Q_OBJECT

public:
    static AppStage &current() { return static_cast<AppStage &>(Stage::current()); }

    /// Raises the heart-store request of the page that goes by that word.
    void orderHeart(const QString &heartLocation)
    {
        if (heartLocation == "favorite")
            emit orderHeartfavorite();
        else if (heartLocation == "broadcast")
            emit orderHeartbroadcast();
    }

signals:
    /// The back key has returned to the first tab.
    void closepopup();
    void orderHeartfavorite();
    void orderHeartbroadcast();
};
