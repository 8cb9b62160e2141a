#pragma once

#include "platform/core/Callback.h"
#include "platform/ui/Popup.h"
#include "platform/ui/RowModel.h"

struct Alert {
    QString title;
    QString message;
    QStringList buttons;
    /// Receives the index of the pressed button.
    Callback<int> answered;
};

struct PopupRow {
    Q_GADGET
    Q_PROPERTY(Popup *popup MEMBER popup)

public:
    Popup *popup = nullptr;
};

/// All that lies modally over the page, from back to front: the pop-ups, the spinner and the alerts, of
/// which the latest shows.
class Overlays : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the stage")
    Q_PROPERTY(Rows *popups READ popups CONSTANT)
    Q_PROPERTY(QString spinnerMessage READ spinnerMessage NOTIFY spinnerChanged)
    Q_PROPERTY(bool hasAlert READ hasAlert NOTIFY alertChanged)
    Q_PROPERTY(QString alertTitle READ alertTitle NOTIFY alertChanged)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY alertChanged)
    Q_PROPERTY(QStringList alertButtons READ alertButtons NOTIFY alertChanged)

public:
    using AlertId = int;

    ~Overlays() override;

    /// Takes the pop-up over. It also closes when the owner of its handler goes.
    void openPopup(Popup *popup, Callback<const PopupResult &> closeHandler);
    RowModel<PopupRow> *popups() { return &m_popups; }

    /// The empty message takes the spinner away.
    void setSpinnerMessage(const QString &message);
    QString spinnerMessage() const { return m_spinnerMessage; }

    AlertId showAlert(Alert alert);
    /// Takes the alert away unanswered, if it is still there.
    void disposeAlert(AlertId id);
    Q_INVOKABLE void answerAlert(int buttonIndex);

    bool hasAlert() const { return !m_alerts.empty(); }
    QString alertTitle() const { return topAlert().title; }
    QString alertMessage() const { return topAlert().message; }
    QStringList alertButtons() const { return topAlert().buttons; }

    /// An alert takes the back key as its last button. The spinner lets it through: what the key leaves
    /// takes its wait along, and the answer then finds no one.
    bool handleBackKey();

signals:
    void spinnerChanged();
    void alertChanged();

private:
    Alert topAlert() const { return hasAlert() ? m_alerts.rbegin()->second : Alert(); }
    void dropPopup(Popup *popup);

    RowModel<PopupRow> m_popups;
    QString m_spinnerMessage;
    std::map<AlertId, Alert> m_alerts;
    AlertId m_lastAlertId = 0;
};
