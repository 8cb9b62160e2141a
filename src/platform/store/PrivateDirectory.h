#pragma once

#include <QString>

/// Makes the directory if it is missing, for its owner alone. One that exists keeps its permissions.
void makePrivateDirectory(const QString &path);
