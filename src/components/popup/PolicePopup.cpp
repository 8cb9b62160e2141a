/*
 * Turns the form's fields into one "police" request and closes without waiting. The answer goes to
 * a free function under the shell's owner, so it needs nothing of the pop-up.
 */
#include "components/popup/PolicePopup.h"

#include "services/APIService.h"
#include "services/Shell.h"
#include "utils/Alerts.h"
#include "utils/CollectionManager.h"
#include "utils/GlobalFunctions.h"
#include "utils/URLManager.h"

namespace {

// The order matters: categories() shows the labels in it, and send() looks up m_group1 in it, so 1
// sends "obscenity".
const QList<Option> reportCategories{
    {.label = "욕설", .value = "abuse"},
    {.label = "음란", .value = "obscenity"},
    {.label = "스팸", .value = "spam"},
    {.label = "기타", .value = "other"},
};

void showAnswer(const Value &answer)
{
    // An answer that storeAnswer() turns down brings no message from here.
    if (URLManager::storeAnswer(answer))
        Alerts::tellMessage(answer);
}

} // namespace

PolicePopup::PolicePopup(const QString &targetIdx)
    : Popup({.maximumWidth = 700})
    , m_targetIdx(targetIdx)
{
}

QStringList PolicePopup::categories() const
{
    return labelsOf(reportCategories);
}

void PolicePopup::send()
{
    const Value fields = GlobalFunctions::returnCommonParams().with({
        {"param[action]", "write"},
        {"param[set][toUserIdx]", m_targetIdx},
        {"param[set][subject]", m_subject},
        {"param[set][contents]", m_contents},
        {"param[set][category]", reportCategories.value(m_group1).value},
    });
    APIService::send("police", fields, {Shell::owner(), showAnswer});
    close();
}
