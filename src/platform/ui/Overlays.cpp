/*
 * Keeps pop-ups as rows of a model and alerts in a map with rising ids, whose last entry is the
 * alert that shows. A pop-up leaves its row after it reports that it has closed; an alert leaves
 * when answered or disposed of.
 */
#include "platform/ui/Overlays.h"

Overlays::~Overlays()
{
    while (const PopupRow *row = m_popups.at(0))
        dropPopup(row->popup);
}

void Overlays::openPopup(Popup *popup, Callback<const PopupResult &> closeHandler)
{
    if (closeHandler)
        connect(closeHandler.owner(), &QObject::destroyed, popup, &Popup::cancel);
    connect(popup, &Popup::closed, this, closeHandler);
    // Queued, so that the pop-up is not dropped while it is still emitting `closed`.
    connect(
        popup, &Popup::closed, this, [this, popup] { dropPopup(popup); }, Qt::QueuedConnection);
    m_popups.append({popup});
}

void Overlays::dropPopup(Popup *popup)
{
    // Declared first and so destroyed last, after the row has left the model.
    const Presented<Popup> dropped(popup);
    const auto &rows = m_popups.rows();
    m_popups.remove(std::ranges::find(rows, popup, &PopupRow::popup) - rows.begin());
}

void Overlays::setSpinnerMessage(const QString &message)
{
    if (std::exchange(m_spinnerMessage, message) != message)
        emit spinnerChanged();
}

Overlays::AlertId Overlays::showAlert(Alert alert)
{
    m_alerts.emplace(++m_lastAlertId, std::move(alert));
    emit alertChanged();
    return m_lastAlertId;
}

void Overlays::disposeAlert(AlertId id)
{
    if (m_alerts.erase(id))
        emit alertChanged();
}

void Overlays::answerAlert(int buttonIndex)
{
    if (!hasAlert())
        return;
    // The alert is copied and removed before its handler runs, so an alert which that handler
    // shows is not the one removed.
    const Alert alert = topAlert();
    disposeAlert(m_alerts.rbegin()->first);
    alert.answered(buttonIndex);
}

bool Overlays::handleBackKey()
{
    if (!hasAlert())
        return false;
    answerAlert(alertButtons().size() - 1);
    return true;
}
