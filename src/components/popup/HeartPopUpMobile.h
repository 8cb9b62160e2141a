#pragma once

#include "platform/ui/Popup.h"

/// Takes a number of hearts and pays them. An accepted sponsorship closes with its deal record.
class HeartPopUpMobile : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by SharedObj")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString balance MEMBER m_balance CONSTANT)
    Q_PROPERTY(QString inputNum MEMBER m_inputNum NOTIFY inputNumChanged)
    /// A payment is under way. Leaving now gives up its result, but not the payment.
    Q_PROPERTY(bool call_on MEMBER m_call_on NOTIFY call_onChanged)

public:
    enum class Code { spon, gift };

    /// The target is a channel's code for `spon`, and a user's number for `gift`.
    HeartPopUpMobile(const QString &casterId, Code popupCode);

    QString title() const;

    Q_INVOKABLE void send();
    /// Hands the user to the page's way to the heart store.
    Q_INVOKABLE void heartCharge();

signals:
    void inputNumChanged();
    void call_onChanged();

private:
    void pay(int heartNum);
    void setCallOn(bool isOn);

    const QString m_casterId;
    const Code m_popupCode;
    QString m_balance;
    QString m_inputNum;
    bool m_call_on = false;
};
