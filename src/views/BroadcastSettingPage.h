#pragma once

#include "components/form/BroadcastForm.h"
#include "views/FirstPage.h"

/// The broadcasting tab: it loads the user's last set-up into the form, and opens the room with the new one.
class BroadcastSettingPage : public FirstPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(BroadcastForm *form READ form CONSTANT)

public:
    explicit BroadcastSettingPage(PageStack &navigator);

    void activated() override;

    BroadcastForm *form() { return &m_form; }
    Q_INVOKABLE void broadCastStart();

private:
    void offerLogin();
    void readResultHandler(const Value &answer);

    BroadcastForm m_form;
};
