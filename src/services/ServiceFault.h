#pragma once

#include "platform/core/Value.h"

/// The numbered faults that end the application.
enum class ServiceFault {
    RegularMaintenance = 1,
    UnplannedMaintenance,
    BadConnection,
    EmergencyMaintenance,
    LoginElsewhere,
    NoInternet,
};

/// The fault as the record in which the server check reports one.
inline Value faultRecord(ServiceFault fault)
{
    return Value::record({{"result", int(fault)}});
}
