#include "platform/store/PrivateDirectory.h"

#include <QDir>

void makePrivateDirectory(const QString &path)
{
    if (!QFile::exists(path) && QDir().mkpath(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
