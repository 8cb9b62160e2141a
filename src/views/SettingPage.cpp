/*
 * Shows the stored settings as switches that the user edits as a copy and writes back by saving.
 * Loading fills the rows from the store, an edit changes its row alone and clears the saved mark,
 * and saving writes the rows and then brings the push registration into line. The menu rows are
 * built afresh whenever the application goes to the background, which also puts out the lit ones.
 */
#include "views/SettingPage.h"

#include "configure/Config.h"
#include "platform/device/Device.h"
#include "services/Shell.h"
#include "services/UpdateCheck.h"
#include "utils/Alerts.h"
#include "utils/GlobalFunctions.h"
#include "utils/GlobalVars.h"
#include "utils/SharedObj.h"
#include "utils/SourceData.h"
#include "utils/URLManager.h"

SettingPage::SettingPage(PageStack &navigator)
    : FirstPage(navigator)
    , m_header(navigator)
{
    initView();
    getSharedObj();

    // The automatic login of start-up switches itself off when no password is stored.
    connect(&Shell::current(), &Shell::autoLoginComp, this, &SettingPage::getSharedObj);
    connect(&Device::current(), &Device::wentToBackground, this, &SettingPage::initView);
}

void SettingPage::activated()
{
    FirstPage::activated();
    if (URLManager::isLoggedIn())
        GlobalFunctions::requestUserInfoAPI();
}

QString SettingPage::logo() const
{
    return SourceData::logoGray;
}

QString SettingPage::versionLine() const
{
    return Config::LOGIN_TXT + " 안드로이드 어플리케이션 Version " + UpdateCheck::lastVersion;
}

void SettingPage::menuClick(const QString &link)
{
    if (link == "item")
        m_header.moveItemPage();
    else
        URLManager::openPage(link);
}

void SettingPage::rollOver(int index)
{
    NaviList row = *m_menu.at(index);
    // Only the first roll-over writes the row back. On a lit row the exchange returns true and the
    // model is left alone.
    if (std::exchange(row.isRolledOver, true))
        return;
    m_menu.replace(index, row);
}

void SettingPage::setSwitch(int index, bool isOn)
{
    SettingSwitch setting = *m_switches.at(index);
    setting.isOn = isOn;
    m_switches.replace(index, setting);
    setSaved(false);
}

void SettingPage::setSharedObj()
{
    if (!URLManager::isLoggedIn())
        return Alerts::tell("로그인 후에 설정을 저장할 수 있습니다.");
    for (const SettingSwitch &setting : m_switches.rows())
        SharedObj::getLoginInfo().set(setting.key, setting.isOn);
    setSaved(true);

    // The settings are saved by now on each device type; only the push registration is limited to
    // Android. It reads autoPush from the store, so it has to follow the loop that writes it.
    if (GlobalVars::DEVICE_TYPE != "android")
        return;
    if (SharedObj::isSwitchedOn("autoPush"))
        Shell::current().registGCM();
    else
        Shell::current().unregistGCM();
}

void SettingPage::initView()
{
    m_menu.reset({
        {"userInfo", SourceData::menuMypageBtn, "마이" + Config::LOGIN_TXT},
        {"item", SourceData::menuItemBtn, Texts::buyItems},
        {"notice", "megaphone", "공지사항"},
    });
}

void SettingPage::getSharedObj()
{
    std::vector<SettingSwitch> settings{
        {"autoLogin", "자동 로그인", "앱 실행시 자동으로 로그인됩니다."},
        {"auto3g4g", "3G/4G 연결", "연결을 허용 하시겠습니까?"},
        {"autoRotation", "자동 회전", "방송중 자동으로 화면이 회전 됩니다."},
        {"autoPush", "알람 설정", "푸쉬 알람을 받습니다."},
    };
    // Replaces the default of true with the stored value. A reload therefore drops switch changes
    // that were not saved.
    for (SettingSwitch &setting : settings)
        setting.isOn = SharedObj::isSwitchedOn(setting.key);
    m_switches.reset(std::move(settings));
}

void SettingPage::setSaved(bool isSaved)
{
    m_isSaved = isSaved;
    emit savedChanged();
}
