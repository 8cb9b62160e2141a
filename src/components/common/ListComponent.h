#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Value.h"
#include "platform/ui/RowModel.h"

/// What all lists of channels and recordings share: their order, their state and the signs of a wait.
class ListComponent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a page")
    Q_PROPERTY(Rows *rows READ rows CONSTANT)
    Q_PROPERTY(int sort_num READ sort_num NOTIFY sortChanged)
    Q_PROPERTY(bool hasNoResult READ hasNoResult NOTIFY stateChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY busyChanged)
    /// Counts the times that the view is to show the row or card `returnedTop` at its top.
    Q_PROPERTY(int placeReturns MEMBER m_placeReturns NOTIFY placeReturned)
    Q_PROPERTY(int returnedTop MEMBER m_returnedTop NOTIFY placeReturned)

public:
    enum class State { normal, notResult };

    /// Frees the list of any entry, and loads it.
    Q_INVOKABLE virtual void init() = 0;
    virtual Rows *rows() = 0;

    int sort_num() const { return m_sort_num; }
    void setSortNum(int index);
    bool hasNoResult() const { return m_currentState == State::notResult; }
    /// The list shows its own busy indicator.
    bool isBusy() const { return m_waits > 0; }

signals:
    void sortChanged();
    void stateChanged();
    void busyChanged();
    void placeReturned();

protected:
    /// A list that has a text for it loads under the progress spinner, any other under its busy indicator.
    explicit ListComponent(const QString &progressText);

    void setCurrentState(State state);
    void setProgressView(bool isOn);
    /// Each "on" takes its own "off", as a load and an entry may overlap.
    void setBusyIndicatorOver(bool isOn);
    /// Has the view show that row or card at its top, as on a return to where the user was.
    void showAtTop(int index)
    {
        m_returnedTop = index;
        ++m_placeReturns;
        emit placeReturned();
    }

    /// Asks a list route for all its records. Exactly one of the two is called: `answered` with the answer,
    /// which is `common_data` by then, or `failed`, which need not tell the user.
    void requestList(const QString &route, const Value::Entry &search, Callback<const Value &> answered,
                     Callback<> failed);

private:
    const QString m_progressText;
    State m_currentState = State::normal;
    int m_sort_num = 1;
    int m_waits = 0;
    int m_placeReturns = 0;
    int m_returnedTop = 0;
};
