#pragma once

/// Whether the environment lets the lists show adult channels and recordings to the present user.
namespace AdultDisplay {

bool isAllowed();
/// The narrower rule that knows no switch for guests and unverified users.
bool isAllowedAsVerified();

} // namespace AdultDisplay
