#pragma once

#include "sandbox/world/Account.h"

#include <QImage>

// Flat drawings made of shapes alone: they need no fonts, and so no display. The same arguments give the same
// picture, and a user looks the same in all of them.
namespace sandbox {

QImage drawPortrait(const Account &account, QSize size);

/// A caster among the things of a category. The code chooses the colours and the arrangement.
QImage drawStudio(const Account &caster, const QString &category, const QString &code, QSize size);

} // namespace sandbox
