/*
 * Converts between fan levels and the hearts given to a caster, using one ascending table of
 * thresholds.
 */
#include "sandbox/world/Account.h"

#include <algorithm>
#include <array>

namespace sandbox {

namespace {

constexpr std::array heartsForLevel{0, 1, 30, 100, 300, 1000};
constexpr int topLevel = heartsForLevel.size() - 1;

} // namespace

int Account::fanLevelWith(const QString &casterId) const
{
    // With 350 hearts the first larger threshold is 1000 at index 5, so the level is 4. An unknown
    // caster counts as 0 hearts.
    return std::ranges::upper_bound(heartsForLevel, heartsGivenTo[casterId]) - heartsForLevel.begin() - 1;
}

int Account::heartsMissingForLevel(int level, const QString &casterId) const
{
    return std::max(0, heartsForLevel[std::clamp(level, 0, topLevel)] - heartsGivenTo[casterId]);
}

} // namespace sandbox
