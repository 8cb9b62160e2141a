#pragma once

#include <QString>

/// Makes the directory if it is missing, for its owner alone. One that exists keeps its permissions.
/// False when it cannot be made; true also when a file of that name is there.
bool makePrivateDirectory(const QString &path);

/// Makes the directory like `makePrivateDirectory`, and says why it cannot keep this user's secrets: it
/// cannot be made or written in, or it is another user's or others may write in it, and so put their own
/// files and sockets there. The null string when it can.
QString refusalOfPrivateDirectory(const QString &path);
