#pragma once

#include "sandbox/world/World.h"

#include <QImage>

// Flat drawings made of shapes alone: they need no fonts, and so no display. The same arguments give the same
// picture, and a user looks the same in all of them.
namespace sandbox {

QImage drawPortrait(const Account &account, QSize size);

// The caster among the things of the category. The code chooses the colours and the arrangement.
QImage drawScene(World &world, const Channel &channel, QSize size);
QImage drawScene(World &world, const Recording &recording, QSize size);

} // namespace sandbox
