#include "components/common/ListComponent.h"

#include "services/APIService.h"
#include "utils/Alerts.h"
#include "utils/GlobalFunctions.h"
#include "utils/SharedObj.h"
#include "utils/URLManager.h"

namespace {

constexpr int mostRecords = 500;

} // namespace

ListComponent::ListComponent(const QString &progressText)
    : m_progressText(progressText)
{
}

void ListComponent::setSortNum(int index)
{
    if (std::exchange(m_sort_num, index) != index)
        emit sortChanged();
}

void ListComponent::setCurrentState(State state)
{
    if (std::exchange(m_currentState, state) != state)
        emit stateChanged();
}

void ListComponent::setProgressView(bool isOn)
{
    if (m_progressText.isEmpty())
        setBusyIndicatorOver(isOn);
    else if (isOn)
        SharedObj::nativeProDigStart(m_progressText, this);
    else
        SharedObj::nativeProDigEnd(this);
}

void ListComponent::setBusyIndicatorOver(bool isOn)
{
    m_waits += isOn ? 1 : -1;
    emit busyChanged();
}

void ListComponent::requestList(const QString &route, const Value::Entry &search,
                                Callback<const Value &> answered, Callback<> failed)
{
    const auto onResult = [answered, failed](const Value &answer) {
        if (URLManager::storeAnswer(answer))
            return answered(answer);
        Alerts::tell(Texts::noAnswer);
        failed();
    };
    // Without a version answer there is no address to ask.
    if (URLManager::webServerURL(route).isNull())
        return onResult({});

    const Value fields =
        GlobalFunctions::returnCommonParams().with({{"search[limit][limit]", mostRecords}, search});
    APIService::send(route, fields, {this, onResult}, {this, [failed](const Value &) { failed(); }});
}
