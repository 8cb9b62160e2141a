#pragma once

#include "channel/ChannelInfo.h"
#include "components/form/ChoiceList.h"
#include "components/form/ViewerLimit.h"

/// The fields of the broadcast set-up, and the channel record that is made of them.
class BroadcastForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the set-up page")
    Q_PROPERTY(QString bTitle MEMBER m_bTitle NOTIFY changed)
    Q_PROPERTY(QStringList typeLabels READ typeLabels CONSTANT)
    Q_PROPERTY(int bBroadCastType READ bBroadCastType WRITE castTypeChange NOTIFY changed)
    Q_PROPERTY(QString channelType READ channelType NOTIFY changed)
    Q_PROPERTY(ChoiceList *bCategory READ bCategory CONSTANT)
    Q_PROPERTY(ChoiceList *bPaid READ bPaid CONSTANT)
    Q_PROPERTY(ChoiceList *bFan READ bFan CONSTANT)
    Q_PROPERTY(ChoiceList *bMultiPaid READ bMultiPaid CONSTANT)
    Q_PROPERTY(bool bAdult MEMBER m_bAdult NOTIFY changed)
    Q_PROPERTY(QString bPwdValue MEMBER m_bPwdValue NOTIFY changed)
    Q_PROPERTY(ViewerLimit *bUserMax READ bUserMax CONSTANT)
    Q_PROPERTY(QStringList qualityLabels READ qualityLabels CONSTANT)
    Q_PROPERTY(int bQuality MEMBER m_bQuality NOTIFY changed)

public:
    enum Length { PasswordLength = 4 };
    Q_ENUM(Length)

    /// All that the user can choose, as the fields show it.
    struct Choices {
        QString title;
        int type = 0;
        int category = 0;
        int paid = 0;
        int fan = 0;
        int multiPaid = 0;
        bool adult = false;
        QString password;
        int userMax = 0;
        int quality = 0;

        bool operator==(const Choices &) const = default;
    };

    /// What a form made afresh takes up to go on where this one stands: the record into which the choices
    /// go, the choices, and those that the record alone showed.
    struct Filled {
        ChannelRef record;
        Choices choices;
        Choices shown;
        int watchCommonLimit = 0;
        int storedLimit = 0;
    };

    BroadcastForm();

    QStringList typeLabels() const { return labelsOf(CollectionManager::boradCastType()); }
    int bBroadCastType() const { return m_bBroadCastType; }
    void castTypeChange(int index);
    QString channelType() const { return CollectionManager::boradCastType().value(m_bBroadCastType).value; }
    ChoiceList *bCategory() { return &m_bCategory; }
    ChoiceList *bPaid() { return &m_bPaid; }
    ChoiceList *bFan() { return &m_bFan; }
    ChoiceList *bMultiPaid() { return &m_bMultiPaid; }
    ViewerLimit *bUserMax() { return &m_bUserMax; }
    QStringList qualityLabels() const { return labelsOf(CollectionManager::qualityList()); }
    QString camQuality() const { return CollectionManager::qualityList().value(m_bQuality).value; }

    Filled filled() const;
    void takeUp(const Filled &filled);

    /// Shows the set-up of the user's last broadcast, as far as the record tells it, unless the user has
    /// begun to fill the form: his choices outweigh the stored ones.
    void takeStoredSetUp(const Value &stored);
    /// What the user is told about the first field that is not in order; empty when all are.
    QString complaint() const;
    /// Completes the record from the fields. What the chosen type does not set keeps its earlier value.
    ChannelRef setChannelInfo();

signals:
    void changed();

private:
    Choices choices() const;
    void showChoices(const Choices &choices);
    void showRecord();
    void selectRecordsFanLevel();

    ChannelRef m_channel_temp_data;
    QString m_bTitle;
    int m_bBroadCastType = 0;
    ChoiceList m_bCategory;
    ChoiceList m_bPaid;
    ChoiceList m_bFan;
    ChoiceList m_bMultiPaid;
    bool m_bAdult = false;
    QString m_bPwdValue;
    ViewerLimit m_bUserMax;
    int m_bQuality;
    /// The choices as the record alone showed them; any other are the user's.
    Choices m_shown;
};
