#pragma once

#include <QImage>

/// What the generated cameras look at.
namespace Scenery {

enum class Subject { Landscape, Person };

QImage paint(Subject subject, QSize size);

} // namespace Scenery
