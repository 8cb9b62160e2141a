#pragma once

#include "components/form/BroadcastForm.h"
#include "views/FirstPage.h"

/// The broadcasting tab: it loads the user's last set-up into the form, and opens the room with the new one.
/// The form outlasts the page, over the room, the login and the other tabs, and the set-up is read once.
class BroadcastSettingPage : public FirstPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(BroadcastForm *form READ form CONSTANT)

public:
    explicit BroadcastSettingPage(PageStack &navigator);

    void activated() override;
    std::any keptState() const override;

    BroadcastForm *form() { return &m_form; }
    Q_INVOKABLE void broadCastStart();

private:
    struct Kept {
        BroadcastForm::Filled form;
        QString readFor;
        /// Who was logged in while the form was in use, whether or not his set-up could be read.
        QString filledBy;
    };

    void offerLogin();
    void readResultHandler(const Value &answer);

    BroadcastForm m_form;
    /// The user whose stored set-up has been answered; empty until then.
    QString m_readFor;
    bool m_isReadSent = false;
};
