/*
 * Ties the application object to the device, the start-up and the tabs. The constructor sets the
 * screen values, connects the device's signals and only then begins the start-up. A tab change
 * passes through `guardTab`, which may refuse it and offer the login instead. The back key is
 * offered to the overlays, then to the active page, and only then moves between views and tabs.
 * Alerts get callbacks, so what follows a question runs later and reads the tabs as they are then.
 */
#include "PELORA_ANDROID.h"

#include "Pages.h"
#include "configure/Config.h"
#include "platform/core/Timer.h"
#include "platform/media/codec/Libavcodec.h"
#include "platform/rtmp/RtmpConnection.h"
#include "services/NetworkType.h"
#include "services/ServiceFault.h"
#include "utils/Alerts.h"
#include "utils/GlobalFunctions.h"
#include "utils/GlobalVars.h"
#include "utils/SourceData.h"
#include "utils/URLManager.h"

namespace {

constexpr int referenceStatusBarHeight = 75;
/// After the end of the start the live list is drawn well within this, and nobody has chosen a room in it
/// yet. Loaded sooner, the codecs would slow the list.
constexpr Milliseconds codecLoadingDelay = 250ms;

// `reSetNavigatorIcon` unpacks the members by position, so their order here must match the binding
// there.
struct TabButton {
    QString label;
    QString icon;
    QString selectedIcon;
};

QString faultText(ServiceFault fault)
{
    switch (fault) {
    case ServiceFault::RegularMaintenance:
        return "정기 점검중 입니다.";
    case ServiceFault::UnplannedMaintenance:
        return "임시 점검중 입니다.";
    case ServiceFault::BadConnection:
        return "서버와의 연결 상태가 좋지 않습니다.";
    case ServiceFault::EmergencyMaintenance:
        return "서버 긴급 점검 중입니다.";
    case ServiceFault::LoginElsewhere:
        return "다른곳에서 로그인 하였습니다. 어플리케이션을 종료합니다.";
    case ServiceFault::NoInternet:
        return "인터넷 연결이 원활하지 않습니다.";
    }
    // A number outside the enum ends here. The null text, as opposed to an empty one, is what
    // `serviceCheckFault` tests for.
    return {};
}

} // namespace

PELORA_ANDROID::PELORA_ANDROID(const QString &envUrl)
    : m_services(envUrl)
    , m_tabs({PageId::LiveListPage, PageId::VodListPage, PageId::FavorListPage, PageId::BroadcastSettingPage,
              PageId::SettingPage},
             makePage, std::bind_front(&PELORA_ANDROID::guardTab, this))
{
    GlobalVars::DEVICE_TYPE = "android";
    Config::STATUS_BAR_HEIGHT = referenceStatusBarHeight;
    GlobalFunctions::setModifyLength();
    // The stage gets the status bar height from `Config`, so that value has to be assigned before
    // this call.
    m_stage.setScreen({GlobalFunctions::APPLICATION_X, GlobalFunctions::APPLICATION_Y},
                      Config::STATUS_BAR_HEIGHT);
    PELORA_ANDROID::reSetNavigatorIcon();

    Device *device = &Device::current();
    device->keepScreenAwake();
    connect(device, &Device::backKeyPressed, this, &PELORA_ANDROID::backKeyHandler);
    connect(device, &Device::closeRequested, this, &GlobalFunctions::appClose);
    // Slots run in the order of their connection, so the network type is detected anew before
    // `RtmpConnection` announces the change.
    connect(device, &Device::networkChanged, this, &NetworkType::detect);
    connect(device, &Device::networkChanged, this, &RtmpConnection::announceNetworkChange);
    connect(device, &Device::browserUnavailable, this, [] {
        Alerts::tell("브라우저를 열 수 없습니다. 터미널에 출력된 주소로 직접 접속해주시기 바랍니다.");
    });
    // Covers the network that is there at the start; the connection above hears only of later
    // changes.
    NetworkType::detect();

    connect(this, &Shell::startUpEnded, this,
            [this] { Timer::after(codecLoadingDelay, this, &Libavcodec::loadAhead); });
    // Connected before `begin()`, so that a step which changes during that call still reaches the
    // splash.
    connect(&m_startUp, &StartUp::stepChanged, this, &PELORA_ANDROID::splashChanged);
    m_startUp.begin();
}

void PELORA_ANDROID::reSetNavigatorIcon()
{
    // The rows must stand in the order of the pages given to `m_tabs`, because they are matched by
    // position alone.
    const TabButton buttons[] = {
        {"라이브", SourceData::mainLiveBtn, SourceData::mainLiveBtnSelected},
        {"VOD", SourceData::mainVodBtn, SourceData::mainVodBtnSelected},
        {"즐겨찾기", SourceData::mainFavorBtn, SourceData::mainFavorBtnSelected},
        {"방송하기", SourceData::mainCastBtn, SourceData::mainCastBtnSelected},
        {"설정", SourceData::mainSetBtn, SourceData::mainSetBtnSelected},
    };
    QVariantList shown;
    for (const auto &[label, icon, selectedIcon] : buttons) {
        // The size of the list so far is the index of the row in hand: with tab 2 selected, two
        // rows are in the list when the third gets its selected icon.
        const bool isSelected = shown.size() == m_tabs.selectedIndex();
        shown.append(QVariantMap{{"label", label}, {"icon", isSelected ? selectedIcon : icon}});
    }
    // Stores the new list and compares it with the old one, so a call that changes nothing sends
    // no signal.
    if (std::exchange(m_tabButtons, shown) != shown)
        emit tabButtonsChanged();
}

// Returns true only if no obstacle is found. The checks form one chain, so the user is told of the
// first obstacle alone: a guest who is also on a forbidden network sees just the login offer.
bool PELORA_ANDROID::broadCastCall()
{
    if (!URLManager::isLoggedIn()) {
        offerLogin(Texts::confirm);
    } else if (URLManager::channel_now_data || !URLManager::vod_now_data.isNull()) {
        Alerts::tell("방송중에는 시청하실 수 없습니다.");
    } else if (NetworkType::isForbidden()) {
        Alerts::tell("3G 모드에서 시청이 차단되어 있습니다. 앱 설정을 확인해주시기 바랍니다.",
                     {this, [this] { m_tabs.setSelectedIndex(Tab::settings); }});
    } else {
        return true;
    }
    return false;
}

// The number is cast to the enum unchecked. One that `faultText` does not know gives a null text,
// and then nothing is told and the application stays open.
void PELORA_ANDROID::serviceCheckFault(const Value &fault)
{
    const QString text = faultText(ServiceFault(fault["result"].toInt()));
    if (!text.isNull())
        Alerts::tell(text, {this, GlobalFunctions::appClose});
}

// `page_index` is written before the check, so it also takes the index of a refused tab. A guest
// who picks the favourites gets false, and the index goes along with the login offer as the tab
// asked for.
bool PELORA_ANDROID::guardTab(int index)
{
    GlobalVars::vars.page_index = index;
    if (index != Tab::favor || URLManager::isLoggedIn())
        return true;
    offerLogin(Texts::login, index);
    return false;
}

void PELORA_ANDROID::backKeyHandler()
{
    // The splash covers all that the key could act on, and an answer under it would show only later.
    if (isSplashShown())
        return;
    // Comes before `activePage()`, so that the key goes to the page that the changes leave active.
    m_tabs.applyChanges();
    Page *page = m_tabs.activePage();
    // The page is asked only if the overlays did not take the key, and there may be no active
    // page.
    if (m_stage.overlays()->handleBackKey() || (page && page->handleBackKey()))
        return;

    // While the key is disarmed through `setStageRemoveKeyDown`, it pops a view of the selected
    // stack. While armed, it leads from another tab to the live list, and from there to the
    // question whether to quit.
    if (!m_isBackKeyArmed) {
        m_tabs.selectedStack().popView();
    } else if (m_tabs.selectedIndex() == Tab::live) {
        Alerts::ask({"프로그램을 종료하시겠습니까?"}, {this, GlobalFunctions::appClose});
    } else {
        m_tabs.setSelectedIndex(Tab::live);
        emit m_stage.closepopup();
    }
}

void PELORA_ANDROID::offerLogin(const QString &action, std::any askedTab)
{
    // `askedTab` is captured by value because the callback outlives this call. The stack is looked
    // up when the callback runs, so the login page goes onto the tab selected at that moment.
    Alerts::ask({Texts::loginFirst, action},
                {this, [this, askedTab] { m_tabs.selectedStack().pushView(PageId::LoginPage, askedTab); }});
}
