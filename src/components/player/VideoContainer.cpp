/*
 * Keeps the shown videos in a row model, with the back at index 0 and the front at the end. add()
 * removes the video first, so it never has two rows.
 */
#include "components/player/VideoContainer.h"

void VideoContainer::add(Video &video, Layer layer)
{
    remove(&video);
    connect(&video, &QObject::destroyed, this, &VideoContainer::remove, Qt::UniqueConnection);
    m_videos.insert(layer == Layer::Top ? m_videos.count() : 0, {{&video}});
}

void VideoContainer::remove(const QObject *video)
{
    const auto &rows = m_videos.rows();
    if (const auto row = std::ranges::find(rows, video, &VideoRow::video); row != rows.end())
        m_videos.remove(row - rows.begin());
}
