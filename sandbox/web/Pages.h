#pragma once

#include "sandbox/http/Exchange.h"

#include <QStringList>

namespace sandbox {

/// The pages of the link answer. Each is at "/page/" and its key.
QStringList linkKeys();

Answer answerPageRequest(const Request &request);

} // namespace sandbox
