#pragma once

/// Whether the phone is on Wi-Fi or on mobile data.
namespace NetworkType {

/// Reads it into `GlobalVars::currentNetwork`, which keeps its value while no network is up.
void detect();

/// The phone is on mobile data, and the user has switched that off.
bool isForbidden();

/// Some network of the phone is up.
bool isUp();

} // namespace NetworkType
