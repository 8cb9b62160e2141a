#pragma once

#include "sandbox/api/ApiCall.h"

/// One function for each route. It returns the answer's envelope, still without the session key.
namespace sandbox::api {

// ServiceHandlers.cpp
Value env(const ApiCall &call);
Value denied(const ApiCall &call);
Value link(const ApiCall &call);
Value eventRanking(const ApiCall &call);
Value setAppToken(const ApiCall &call);
Value police(const ApiCall &call);

// UserHandlers.cpp
Value login(const ApiCall &call);
Value logout(const ApiCall &call);
Value ownAuthPhone(const ApiCall &call);
Value info(const ApiCall &call);
Value bookmark(const ApiCall &call);
Value manager(const ApiCall &call);
Value block(const ApiCall &call);
Value repository(const ApiCall &call);

// MediaHandlers.cpp
Value mediaLive(const ApiCall &call);
Value mediaVod(const ApiCall &call);

// DealHandlers.cpp
Value dealLive(const ApiCall &call);
Value dealVod(const ApiCall &call);
Value gift(const ApiCall &call);
Value checkValidDeal(const ApiCall &call);

} // namespace sandbox::api
