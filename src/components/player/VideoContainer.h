#pragma once

#include "platform/media/Video.h"
#include "platform/ui/RowModel.h"

struct VideoRow {
    Q_GADGET
    Q_PROPERTY(Video *video MEMBER video)

public:
    Video *video = nullptr;
};

/// The room's video area: the videos that show, from back to front. They belong to the players, and leave
/// it when they are destroyed.
class VideoContainer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the room")
    Q_PROPERTY(Rows *videos READ videos CONSTANT)

public:
    enum class Layer { Bottom, Top };

    using QObject::QObject;

    /// One that shows already is moved there.
    void add(Video &video, Layer layer);
    void remove(const QObject *video);

    RowModel<VideoRow> *videos() { return &m_videos; }

private:
    RowModel<VideoRow> m_videos;
};
