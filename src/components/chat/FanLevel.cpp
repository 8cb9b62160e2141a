/*
 * Holds the fixed look of each standing and picks one for a record. What it returns points to
 * static objects, so callers may keep the address and compare by it.
 */
#include "components/chat/FanLevel.h"

#include "components/chat/ChatRecords.h"

#include <array>

namespace {

constexpr QRgb plainText = 0xEEEEEE;
constexpr QRgb vipYellow = 0xEAE325;
constexpr QRgb hostBlue = 0x00B0F0;
constexpr QRgb staffRed = 0xCC181F;

// The position is the fan level, 0 to 5, so the order must stay.
const std::array<FanLevel, 6> levels{{
    {"일반", "normal", {}, 0xDEDEDE, plainText},
    {"브론즈", "bronze", {}, 0x9C723D, plainText},
    {"실버", "silver", {}, 0x94C9E2, plainText},
    {"골드", "gold", {}, 0x9ECC71, plainText},
    {"다이아몬드", "diamond", {}, 0xE77F32, plainText},
    {"VIP", "vip", "vip_txt", vipYellow, vipYellow},
}};
const FanLevel manager{"매니져", "mg", {}, hostBlue, hostBlue};
const FanLevel caster{"방송자", "bj", "bj_txt", hostBlue, hostBlue};
const FanLevel staff{{}, "police", {}, staffRed, staffRed};

} // namespace

const FanLevel *FanLevel::ofRecord(const Value &record, bool isManager)
{
    // Has to come first: the caster's client sends permission 5, which is also the VIP position.
    if (ChatRecords::isCasters(record))
        return &caster;
    if (isManager)
        return &manager;
    const Value permission = record["permission"];
    const size_t level = permission.toInt();
    // A permission of -1 wraps to a huge `size_t` and fails the bound; the comparison turns away
    // values that the conversion changed.
    return level < levels.size() && permission.looselyEquals(level) ? &levels[level] : nullptr;
}

const FanLevel &FanLevel::normal()
{
    return levels.front();
}

const FanLevel &FanLevel::administrator()
{
    return staff;
}
