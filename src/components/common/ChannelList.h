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
    /// Nothing has been loaded yet, or the last load that was asked for found the application server down
    /// and has started its connection.
    bool awaitsConnection() const { return m_awaitsConnection; }
    /// The load that follows the connection. When that connection too ends before the directory answers,
    /// the list shows that it has nothing and waits for the user.
    void initOnConnection();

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
    enum class Load { Asked, OnConnection };

    void load(Load kind);
    void requestDirectory(const Value &answer);
    /// The directory cannot be asked, or the connection has ended before it answered.
    void lackConnection();
    std::vector<ChannelRef> parsingChennelList() const;

    LiveEntry m_entry;
    /// The partner's live entries, by channel.
    Value m_api_list;
    bool m_req_on = false;
    Load m_load = Load::Asked;
    bool m_awaitsConnection = true;
};
