#pragma once

#include "sandbox/world/World.h"

/// The world's things as the records that clients receive.
namespace sandbox::wire {

Value yesNo(bool flag);

Value user(World &world, const Account &account);
Value bookmarks(World &world, const Account &account);
/// What a user is to a caster.
Value fan(const Account &viewer, const Account &caster);
/// Where a channel is played and published.
Value media(World &world, const Channel &channel);

/// A channel in the API's list, and in the application server's directory.
Value partnerEntry(World &world, const Channel &channel);
Value directoryItem(World &world, const Channel &channel);
/// The viewer is null for a guest.
Value recording(World &world, const Recording &recording, const Account *viewer);

} // namespace sandbox::wire
