/*
 * Holds the input of an identity check as properties for QML, beside a step that QML can read but
 * not set. The invokable methods take no arguments, so they work from what the fields hold when
 * they are called. Two private handlers take the answers.
 */
#pragma once

#include "components/form/ChoiceList.h"
#include "platform/core/Value.h"
#include "views/PushedPage.h"

/// Checks the user's identity and age with a code sent to his phone. A passed check logs him out.
class AdultAuthPage : public PushedPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    Q_PROPERTY(QString bName MEMBER m_bName NOTIFY edited)
    Q_PROPERTY(QString birthday MEMBER m_birthday NOTIFY edited)
    Q_PROPERTY(ChoiceList *vgMsp READ vgMsp CONSTANT)
    Q_PROPERTY(QStringList sexLabels READ sexLabels CONSTANT)
    Q_PROPERTY(int sexIndex MEMBER m_sexIndex NOTIFY edited)
    Q_PROPERTY(QString bNum MEMBER m_bNum NOTIFY edited)
    Q_PROPERTY(QString bConfirm MEMBER m_bConfirm NOTIFY edited)

public:
    // Not registered with Q_ENUM, unlike Length, so QML compares step with plain numbers from 1 to
    // 3.
    enum Step { step1 = 1, step2, step3 };
    enum Length { BirthdayLength = 8, PhoneLength = 11, CodeLength = 6 };
    Q_ENUM(Length)

    explicit AdultAuthPage(PageStack &navigator);

    int step() const { return m_step; }
    ChoiceList *vgMsp() { return &m_vgMsp; }
    QStringList sexLabels() const;

    Q_INVOKABLE void checkPerson();
    Q_INVOKABLE void requestCode();
    Q_INVOKABLE void checkCode();

signals:
    void stepChanged();
    // Shared by the five MEMBER properties. A write through a property emits it; code that assigns
    // such a member directly must emit it itself.
    void edited();

private:
    QString select_msp() const { return m_vgMsp.selectedItem().value; }
    void setStep(Step step);
    void sendResultHandler(const Value &answer);
    void checkResultHandler(const Value &answer);

    Step m_step = step1;
    QString m_bName;
    QString m_birthday;
    ChoiceList m_vgMsp;
    int m_sexIndex = 0;
    QString m_bNum;
    QString m_bConfirm;
    /// Names the check to which the last code belongs.
    QString m_session;
};
