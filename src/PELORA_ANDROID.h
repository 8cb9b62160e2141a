#pragma once

#include "events/AppStage.h"
#include "services/Services.h"
#include "services/Shell.h"
#include "services/StartUp.h"

/// The application object: the five tabs with their guards, the back key, the service faults and start-up.
/// It needs a `Device`, and no window.
class PELORA_ANDROID : public Shell
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PeloraApplication)
    QML_UNCREATABLE("Made at start-up")
    Q_PROPERTY(Stage *stage READ stage CONSTANT)
    Q_PROPERTY(TabNavigator *navigator READ navigator CONSTANT)
    Q_PROPERTY(QVariantList tabButtons MEMBER m_tabButtons NOTIFY tabButtonsChanged)
    Q_PROPERTY(bool isSplashShown READ isSplashShown NOTIFY splashChanged)

public:
    explicit PELORA_ANDROID(const QString &envUrl);

    Stage *stage() { return &m_stage; }
    TabNavigator *navigator() { return &m_tabs; }
    bool isSplashShown() const { return m_startUp.step() == StartUp::Step::VersionCheck; }

    TabNavigator &tabs() override { return m_tabs; }
    void reSetNavigatorIcon() override;
    void setStageKeyDown() override { m_isBackKeyArmed = true; }
    void setStageRemoveKeyDown() override { m_isBackKeyArmed = false; }
    bool broadCastCall() override;
    void serviceCheckFault(const Value &fault) override;
    int getSoftKeyboardY() const override { return Device::current().softKeyboardTop(); }
    void registGCM() override { m_startUp.push().registGCM(); }
    void unregistGCM() override { m_startUp.push().unregistGCM(); }
    bool isStartingUp() const override { return m_startUp.step() != StartUp::Step::Ended; }
    bool isAutoLoginPending() const override { return m_startUp.isAutoLoginPending(); }

signals:
    void tabButtonsChanged();
    void splashChanged();

private:
    bool guardTab(int index);
    void backKeyHandler();
    /// The login page shows the tab asked for afterwards, if there is one, and else the page below it.
    void offerLogin(const QString &action, std::any askedTab = {});

    // The pages go first, and the services that they use go last.
    Services m_services;
    AppStage m_stage;
    StartUp m_startUp;
    TabNavigator m_tabs;
    QVariantList m_tabButtons;
    bool m_isBackKeyArmed = true;
};
