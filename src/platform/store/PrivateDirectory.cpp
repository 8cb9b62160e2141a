/*
 * Makes a folder with POSIX calls and looks for reasons not to keep secrets in it. The full check
 * makes the folder, then looks at its owner and mode, then tries to create a file, and returns the
 * first objection as text. Errors travel in `errno`, so each is read before any other work can
 * change it.
 */
#include "platform/store/PrivateDirectory.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// The system's word for the error of the last call that failed.
QString lastError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

/// The parents that are missing are made as the user's umask has them.
bool makeDirectory(const QString &path, mode_t mode)
{
    // Missing parents are made from the top down: for `/a/b/c` with only `/a` present, `/a/b`
    // comes first. A path that is its own parent, such as `/`, ends the recursion.
    const QFileInfo parent(QFileInfo(path).path());
    if (parent.filePath() != path && !parent.exists() && !parent.isSymLink()
        && !makeDirectory(parent.filePath(), S_IRWXU | S_IRWXG | S_IRWXO))
        return false;
    // `EEXIST` counts as success, also when another process made the folder a moment earlier.
    return ::mkdir(QFile::encodeName(path), mode) == 0 || errno == EEXIST;
}

/// A folder for this user alone, where the system root may still have made a link.
QString refusalOfOwner(const QString &path)
{
    // `lstat` looks at the link itself and `stat` at its target, so a link made by this user or
    // root still has its target checked.
    const QByteArray name = QFile::encodeName(path);
    struct stat entry = {};
    if (::lstat(name, &entry) == 0 && S_ISLNK(entry.st_mode) && entry.st_uid != ::geteuid()
        && entry.st_uid != 0)
        return "The data folder " + path + " is a link that another user made.";

    struct stat folder = {};
    if (::stat(name, &folder) != 0) {
        const QString error = lastError();
        return "Cannot open the data folder " + path + ": " + error;
    }
    if (!S_ISDIR(folder.st_mode))
        return "The data folder " + path + " is a file.";
    if (folder.st_uid != ::geteuid())
        return "The data folder " + path + " belongs to another user.";
    // Only write permission for others counts: mode 0755 passes and 0775 is refused.
    if ((folder.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return "Others can write in the data folder " + path + '.';
    return {};
}

} // namespace

bool makePrivateDirectory(const QString &path)
{
    return makeDirectory(path, S_IRWXU);
}

QString refusalOfPrivateDirectory(const QString &path)
{
    if (!makePrivateDirectory(path)) {
        const QString error = lastError();
        return "Cannot make the data folder " + path + ": " + error;
    }
    if (QString refusal = refusalOfOwner(path); !refusal.isNull())
        return refusal;

    // Mode bits do not show a file system mounted read-only, so a file is really created.
    // `mkstemp` writes the name it chose into this buffer, which `unlink` then needs.
    QByteArray probe = QFile::encodeName(path) + "/.write-test-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        const QString error = lastError();
        return "Cannot write in the data folder " + path + ": " + error;
    }
    ::close(fd);
    ::unlink(probe.constData());
    return {};
}
