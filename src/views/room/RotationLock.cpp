/*
 * Lets the viewer's choice decide whether the stage may turn: while turning is off, an announced
 * turn is cancelled.
 */
#include "views/room/RotationLock.h"

#include "platform/ui/Stage.h"
#include "utils/SharedObj.h"

RotationLock::RotationLock()
{
    // The flag is or-ed in, so a turn that another listener has cancelled stays cancelled.
    connect(&Stage::current(), &Stage::orientationChanging, this,
            [this](bool *isCancelled) { *isCancelled |= !m_autoOrientBoo; });
}

void RotationLock::freeStage()
{
    Stage::current().setAspectRatio(Stage::AspectRatio::Any);
    Stage::current().setAutoOrients(true);
    allowTurning(SharedObj::isSwitchedOn("autoRotation"));
}

QString RotationLock::currentOrient()
{
    const Orientation orientation = Stage::current().orientation();
    if (!isLandscape(orientation))
        return "default";
    // A landscape orientation other than RotatedRight counts as left.
    return orientation == Orientation::RotatedRight ? "right" : "left";
}

void RotationLock::allowTurning(bool isAllowed)
{
    m_autoOrientBoo = isAllowed;
    // There a turn that has been announced cannot be cancelled.
    if (SharedObj::isIOS())
        Stage::current().setAutoOrients(isAllowed);
    emit changed();
}
