/*
 * Puts alerts on the current stage's overlays and routes the pressed button to a callback. The
 * tell functions and ask all end in show, where button 0 runs the first callback and any other
 * button the second. ask also ties the alert to the owner of agreed, through a connection that the
 * answer handler in show cuts.
 */
#include "utils/Alerts.h"

#include "platform/ui/Stage.h"
#include "services/APIService.h"

namespace {

/// `watch` is let go once the user has answered.
Overlays::AlertId show(const QString &title, const QString &message, const QStringList &buttons,
                       Callback<> first, Callback<> other = {},
                       std::shared_ptr<QMetaObject::Connection> watch = {})
{
    Overlays *overlays = Stage::current().overlays();
    const auto onAnswer = [first, other, watch](int button) {
        if (watch)
            QObject::disconnect(*watch);
        button == 0 ? first() : other();
    };
    return overlays->showAlert({title, message, buttons, {overlays, onAnswer}});
}

} // namespace

void Alerts::tell(const QString &message, Callback<> closed)
{
    show(Texts::notice, message, {Texts::confirm}, std::move(closed));
}

void Alerts::tell(const QString &message, const QString &button)
{
    show(Texts::notice, message, {button}, {});
}

QString Alerts::messageOf(const Value &answer)
{
    const QString message = answer["message"].toText();
    // A success without a message gives an empty string.
    return message.isEmpty() && !APIService::isSuccess(answer) ? Texts::noAnswer : message;
}

void Alerts::tellMessage(const Value &answer, Callback<> closed)
{
    tell(messageOf(answer), std::move(closed));
}

void Alerts::ask(const Question &question, Callback<> agreed, Callback<> declined)
{
    // Read here because agreed is moved from below.
    QObject *asker = agreed.owner();
    // Shared because the answer handler has to hold it before the connection exists: connecting
    // needs the id that show returns.
    const auto watch = std::make_shared<QMetaObject::Connection>();
    const Overlays::AlertId id = show(question.title, question.message, {question.action, Texts::cancel},
                                      std::move(agreed), std::move(declined), watch);
    // Once its action has nobody to carry it out, the question would only stand in the user's way.
    if (Overlays *overlays = Stage::current().overlays(); asker)
        *watch = QObject::connect(asker, &QObject::destroyed, overlays,
                                  [overlays, id] { overlays->disposeAlert(id); });
}
