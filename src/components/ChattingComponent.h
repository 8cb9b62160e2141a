#pragma once

#include "components/chat/ChatLines.h"
#include "components/chat/RoomActions.h"
#include "components/common/Chatting.h"
#include "events/softKeyActivateGetY.h"

/// What a chat line with the action "display" says.
struct DisplayMessage {
    QString displayMsg;
};

/// The room's chat panel: the lines, the input, the heart of a payment, and the actions of the room's
/// buttons.
class ChattingComponent : public Chatting
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the room")
    Q_PROPERTY(ChatLines *msgListArr READ msgListArr CONSTANT)
    Q_PROPERTY(State currentState READ currentState NOTIFY sizeChanged)
    Q_PROPERTY(bool chatSize READ chatSize NOTIFY sizeChanged)
    Q_PROPERTY(QString inputText READ inputText WRITE setInputText NOTIFY inputTextChanged)
    Q_PROPERTY(bool hasSoftKeyboard READ hasSoftKeyboard NOTIFY softKeyboardChanged)
    /// Counts the payments since the heart came up, so each can start it anew; 0 while it is away.
    Q_PROPERTY(int heartBeat READ heartBeat NOTIFY heartBeatChanged)

public:
    /// Without and with the input row.
    enum class State { chatOff, chatOn };
    Q_ENUM(State)

    explicit ChattingComponent(ChatPanelHost &broadcast_view);

    void attach();
    void detach();

    // The room's buttons. That of the lock reads "채팅허용" while `casterFreeze` is set, else "채팅잠금".
    Q_INVOKABLE void chatFreeze();
    Q_INVOKABLE void heartPopupHandler();
    Q_INVOKABLE void recommendHandler();
    Q_INVOKABLE void addMarkList();
    void kickout();

    State currentState() const { return m_currentState; }
    void setCurrentState(State state);
    /// True while the panel has its full size. The room flips it on `chatSmall`.
    bool chatSize() const { return m_chatSize; }
    void setChatSize(bool isFull);
    Q_INVOKABLE void chatSizeCont();

    ChatLines *msgListArr() { return &m_msgListArr; }
    int heartBeat() const { return m_heartBeat; }

    QString inputText() const { return m_inputText; }
    void setInputText(const QString &text);
    Q_INVOKABLE void sendInput();
    /// The soft keyboard concerns the panel only while its input has the focus.
    Q_INVOKABLE void setInputFocused(bool isFocused);
    bool hasSoftKeyboard() const { return m_hasSoftKeyboard; }
    /// The top edge of the soft keyboard, in screen pixels.
    int softKeyboard_height() const { return m_softKeyboard_height; }

signals:
    /// After each line: `GlobalVars::adminBlind` may have changed.
    void catchBlind();
    void chatSmall();
    void send_display_message(const DataObjectEvent<DisplayMessage> &event);
    void softKeyActivate(const softKeyActivateGetY &event);
    void softKeyDeactivate(const softKeyActivateGetY &event);
    /// A finger has left the panel.
    void released();

    void sizeChanged();
    void inputTextChanged();
    void softKeyboardChanged();
    void heartBeatChanged();

private:
    void checkValidDealHandler(const Value &answer, const Value &payLine) override;
    void addMsg(const Value &line) override;

    void recommended(const Value &answer);
    void setHeartBeat(int beat);
    void softKeyboardCame();
    void softKeyboardWent();

    ChatPanelHost &m_broadcast_view;
    ChatLines m_msgListArr;
    State m_currentState = State::chatOff;
    bool m_chatSize = true;
    QString m_inputText;
    bool m_isInputFocused = false;
    bool m_hasSoftKeyboard = false;
    int m_softKeyboard_height = 0;
    int m_heartBeat = 0;
    Timer m_heartTimer{[this] { setHeartBeat(0); }};
};
