#include "utils/Alerts.h"

#include "platform/ui/Stage.h"
#include "services/APIService.h"

namespace {

void show(const QString &title, const QString &message, const QStringList &buttons, Callback<> first,
          Callback<> other = {})
{
    Overlays *overlays = Stage::current().overlays();
    const auto onAnswer = [first, other](int button) { button == 0 ? first() : other(); };
    overlays->showAlert({title, message, buttons, {overlays, onAnswer}});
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
    return message.isEmpty() && !APIService::isSuccess(answer) ? Texts::noAnswer : message;
}

void Alerts::tellMessage(const Value &answer, Callback<> closed)
{
    tell(messageOf(answer), std::move(closed));
}

void Alerts::ask(const Question &question, Callback<> agreed, Callback<> declined)
{
    show(question.title, question.message, {question.action, Texts::cancel}, std::move(agreed),
         std::move(declined));
}
