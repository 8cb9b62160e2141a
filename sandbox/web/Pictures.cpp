/*
 * Turns a picture path into a JPEG answer: the last section of the path names an account, a
 * channel or a recording, which is drawn anew for each request. A null image means that nothing
 * was found and becomes a 404.
 */
#include "sandbox/web/Pictures.h"

#include "sandbox/web/Illustration.h"

#include <QBuffer>

namespace sandbox {

namespace {

constexpr QSize thumbnailSize(480, 360);
constexpr QSize profileSize(240, 240);
constexpr int longestSide = 2048;
constexpr int jpegQuality = 92;

QSize askedSize(const Request &request, QSize standard)
{
    // toInt() gives 0 for a missing or malformed field, and a side of 0 or less makes the size
    // empty, so the standard applies. Each side is capped by itself: 4000 by 1000 becomes 2048 by
    // 1000.
    const QSize size(request.fields["param[width]"].toInt(), request.fields["param[height]"].toInt());
    return size.isEmpty() ? standard : size.boundedTo({longestSide, longestSide});
}

QImage draw(World &world, const Request &request)
{
    const QString name = request.path.section('/', -1);
    if (request.path.startsWith("/picture/profile/")) {
        const Account *account = world.findAccount(name.toInt());
        return account ? drawPortrait(*account, askedSize(request, profileSize)) : QImage();
    }
    const QSize size = askedSize(request, thumbnailSize);
    if (const Channel *channel = world.findChannel(name))
        return drawScene(world, *channel, size);
    if (const Recording *recording = world.findRecording(name))
        return drawScene(world, *recording, size);
    return {};
}

} // namespace

Answer answerPictureRequest(World &world, const Request &request)
{
    const QImage picture = draw(world, request);
    if (picture.isNull())
        return {.status = 404};
    QBuffer file;
    picture.save(&file, "JPEG", jpegQuality);
    return {.body = file.data(), .contentType = "image/jpeg"};
}

} // namespace sandbox
