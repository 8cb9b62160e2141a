#pragma once

#include "sandbox/http/Exchange.h"
#include "sandbox/world/World.h"

namespace sandbox {

/// "/picture/thumbnail/" and the code of a channel or recording, or "/picture/profile/" and a user number.
/// The fields "param[width]" and "param[height]" choose the size.
Answer answerPictureRequest(World &world, const Request &request);

} // namespace sandbox
