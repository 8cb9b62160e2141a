#pragma once

#include "components/AccountHeader.h"
#include "components/list/NaviList.h"
#include "platform/ui/RowModel.h"
#include "views/FirstPage.h"

/// One of the user's settings, under its key in the store.
struct SettingSwitch {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(QString smallCaption MEMBER smallCaption)
    Q_PROPERTY(bool isOn MEMBER isOn)

public:
    QString key;
    QString caption;
    QString smallCaption;
    bool isOn = true;
};

/// The settings tab: the account header, three menu rows, and switches that count once they are saved.
class SettingPage : public FirstPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(AccountHeader *header READ header CONSTANT)
    Q_PROPERTY(Rows *menu READ menu CONSTANT)
    Q_PROPERTY(Rows *switches READ switches CONSTANT)
    /// The user has saved, and has changed no switch since.
    Q_PROPERTY(bool isSaved READ isSaved NOTIFY savedChanged)
    Q_PROPERTY(QString logo READ logo CONSTANT)
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)

public:
    explicit SettingPage(PageStack &navigator);

    void activated() override;

    AccountHeader *header() { return &m_header; }
    Rows *menu() { return &m_menu; }
    RowModel<SettingSwitch> *switches() { return &m_switches; }
    bool isSaved() const { return m_isSaved; }
    QString logo() const;
    QString versionLine() const;

    Q_INVOKABLE void menuClick(const QString &link);
    /// The pointer has come onto a menu row, which stays lit until the application goes to the background.
    Q_INVOKABLE void rollOver(int index);
    Q_INVOKABLE void setSwitch(int index, bool isOn);
    Q_INVOKABLE void setSharedObj();

signals:
    void savedChanged();

private:
    void initView();
    void getSharedObj();
    void setSaved(bool isSaved);

    AccountHeader m_header;
    RowModel<NaviList> m_menu;
    RowModel<SettingSwitch> m_switches;
    bool m_isSaved = false;
};
