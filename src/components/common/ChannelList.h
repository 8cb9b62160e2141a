#pragma once

#include "components/common/ListComponent.h"
#include "components/common/LiveEntry.h"

/// A list that is made from the channels on air: those of the application server's directory that the
/// partner's live entries show.
class ChannelList : public ListComponent
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    void init() override;

protected:
    ChannelList(const QString &progressText, EntryPlace place, QStringList storeCodes);

    /// Does nothing while a load is under way.
    void requestChannelListAPI();
    void endLoad();
    LiveEntry &entry() { return m_entry; }

    /// What `sort_num` names: popularity, start time or viewers. What is no number counts as least.
    double sortKey(const ChannelInfo &channel) const;

    /// Takes the channels of a load, in the directory's order, and ends that load.
    virtual void showChannels(std::vector<ChannelRef> channels) = 0;
    virtual void goViewLive(const ChannelRef &channel) = 0;

private:
    void requestDirectory(const Value &answer);
    std::vector<ChannelRef> parsingChennelList() const;

    LiveEntry m_entry;
    /// The partner's live entries, by channel.
    Value m_api_list;
    bool m_req_on = false;
};
