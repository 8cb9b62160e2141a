#pragma once

#include <QStringList>

namespace sandbox {

class World;

/// The codes of one channel of each kind. "viewer" has bookmarked the casters of `free`, `second` and
/// `adult`.
namespace Live {
inline const QString free = "L1001";
/// Another free one, to switch to.
inline const QString second = "L1002";
inline const QString listedUp = "L1003";
inline const QString password = "L1004";
inline const QString charged = "L1005";
inline const QString fan = "L1006";
inline const QString oneToOne = "L1007";
inline const QString full = "L1008";
inline const QString adult = "L1009";
inline const QString fullOneToOne = "L1010";
/// In the directory, but not shown to this partner.
inline const QString hidden = "L1011";
} // namespace Live

/// The codes of one recording of each kind, all by the same uploader. They are the newest.
namespace Vod {
inline const QString free = "V2001";
inline const QString priced = "V2002";
/// Lasts four seconds.
inline const QString brief = "V2003";
/// Has a price, which "viewer" has paid.
inline const QString bought = "V2004";
inline const QString adult = "V2005";
} // namespace Vod

inline const QString phoneCode = "123456";

/// The login ids of the viewers who are in every simulated channel but the 1:1 ones.
QStringList regulars();

/// Gives a world that has only its addresses its environment, users, channels and recordings.
void populate(World &world);

/// Puts more free channels on air, each with a new caster.
void addPlainChannels(World &world, int count);

} // namespace sandbox
