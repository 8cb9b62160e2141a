#include "utils/Ranking.h"

#include "configure/Config.h"
#include "utils/URLManager.h"

int Ranking::placeOf(Board board, const char *key, const Value &user)
{
    constexpr int markedPlaces = 3;
    if (Config::PATNER_CODE != "nubix" || user.isNull())
        return 0;
    const Value places = URLManager::ranking_data[board == Board::bjRank ? "bjRank" : "fanRank"];
    for (int place = markedPlaces; place > 0; --place) {
        if (places[QString::number(place - 1)][key].looselyEquals(user))
            return place;
    }
    return 0;
}
