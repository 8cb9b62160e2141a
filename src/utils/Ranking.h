#pragma once

#include "platform/core/Value.h"

/// The marks of the event ranking, which only the platform's own client shows.
namespace Ranking {

enum class Board { bjRank, fanRank };

/// The last of the places 1 to 3 whose field `key` names the user; 0 for none, and in a partner's build.
int placeOf(Board board, const char *key, const Value &user);

} // namespace Ranking
