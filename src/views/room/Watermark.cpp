/*
 * Gives the label a new random place as the room's clock runs.
 */
#include "views/room/Watermark.h"

#include "platform/core/Clock.h"
#include "utils/SharedObj.h"
#include "utils/URLManager.h"

#include <QRandomGenerator>

namespace {

constexpr auto moveInterval = 2s;

} // namespace

Watermark::Watermark()
    : m_text(URLManager::login_data["id"].toText())
{
}

void Watermark::followClock(std::chrono::seconds count)
{
    // Counts of 2 and 4 move the label, 1 and 3 do not; on iOS it keeps its first place.
    if (count % moveInterval != 0s || SharedObj::isIOS())
        return;
    QRandomGenerator &random = *QRandomGenerator::global();
    m_place = {random.generateDouble(), random.generateDouble()};
    emit moved();
}
