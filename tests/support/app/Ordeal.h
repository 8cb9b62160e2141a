#pragma once

#include "support/app/RoomApp.h"

class LiveList;

/// The application in bad circumstances, and what must hold whatever they are. Once it has started, its clock
/// moves only when told to, so that a slow machine brings about no time-out.
class Ordeal : public RoomApp
{
public:
    static inline const QString endQuestion = "프로그램을 종료하시겠습니까?";

    explicit Ordeal(Display display = Display::None);

    /// Starts with that user logged in; the empty id is a guest.
    void begin(const QString &userId);

    // What the user does. A tap waits for its row, and for nothing after it.
    void tapChannel(const QString &code);
    void tapRecording(const QString &code);
    void watch(const QString &code);
    void broadcast();
    /// Waits for an alert and presses its first button. Only this gives the user's word for a payment.
    void agree();

    /// Hurries the clock along, though never past a request, until the condition holds or the app has ended.
    void passTimeUntil(const std::function<bool()> &condition, const QString &description);

    /// Every spinner ends, the back key leads out of the room and the app, and nothing was paid unasked.
    void verifySurvival();
    /// The spinner, or the busy indicator of a list that shows.
    bool isSpinning();

private:
    LiveList &liveList();
    void dismissAlerts();
    void stepBack();
    void leaveRoom();

    struct Payments {
        int single = 0;
        /// Those of a 1:1 session, which go on for as long as the user stays.
        int running = 0;
    };
    Payments requestedPayments();

    int m_agreedPayments = 0;
};
