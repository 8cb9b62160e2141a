#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Value.h"
#include "utils/Texts.h"

/// The client's two kinds of alert: a message with one button, and a question with its action and "취소".
namespace Alerts {

void tell(const QString &message, Callback<> closed = {});
/// For the few messages whose button is not "확인".
void tell(const QString &message, const QString &button);

/// The `message` of an API answer. A refusal that gives no reason reads as no answer.
QString messageOf(const Value &answer);
void tellMessage(const Value &answer, Callback<> closed = {});

struct Question {
    QString message;
    QString action = Texts::confirm;
    QString title = Texts::notice;
};

/// The question goes when the owner of `agreed` goes.
void ask(const Question &question, Callback<> agreed, Callback<> declined = {});

} // namespace Alerts
