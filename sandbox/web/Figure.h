#pragma once

#include "sandbox/web/Brush.h"
#include "sandbox/world/Account.h"

namespace sandbox {

/// A user from the chest up, with the middle of the face at the origin; about 200 units wide.
void drawFigure(Brush &brush, const Account &account, QColor shirt, bool wearsHeadphones);

} // namespace sandbox
