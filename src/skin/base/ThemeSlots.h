/*
 * Copies theme colours from Config and two font names into members that QML reads as constant
 * properties. The values are fetched while the object is being created, by the member
 * initialisers. Since the properties have no change signal, a binding would not notice a member
 * that changed later, so the sources have to be ready before the first object is made.
 */
#pragma once

#include "configure/Config.h"
#include "skin/base/Fonts.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What `Theme` takes from the build: the theme colours of `Config` and the embedded fonts.
class ThemeSlots : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor mainTitleBar MEMBER m_mainTitleBar CONSTANT)
    Q_PROPERTY(QColor subTitleBar MEMBER m_subTitleBar CONSTANT)
    Q_PROPERTY(QColor topMenuBar MEMBER m_topMenuBar CONSTANT)
    Q_PROPERTY(QColor topMenuBarButton MEMBER m_topMenuBarButton CONSTANT)
    Q_PROPERTY(QColor topMenuBarLine MEMBER m_topMenuBarLine CONSTANT)
    Q_PROPERTY(QColor sliderValue MEMBER m_sliderValue CONSTANT)
    Q_PROPERTY(QColor toggleButton MEMBER m_toggleButton CONSTANT)
    Q_PROPERTY(QColor accent MEMBER m_accent CONSTANT)
    Q_PROPERTY(QColor buttonText MEMBER m_buttonText CONSTANT)
    Q_PROPERTY(QColor favorListOver MEMBER m_favorListOver CONSTANT)
    Q_PROPERTY(QColor alertButtonText MEMBER m_alertButtonText CONSTANT)
    Q_PROPERTY(QColor alertButtonOver MEMBER m_alertButtonOver CONSTANT)
    Q_PROPERTY(QString myFont MEMBER m_myFont CONSTANT)
    Q_PROPERTY(QString myFont2 MEMBER m_myFont2 CONSTANT)

private:
    QColor m_mainTitleBar = Config::COLOR_MAIN_TITLE_BAR;
    QColor m_subTitleBar = Config::COLOR_SUB_TITLE_BAR;
    QColor m_topMenuBar = Config::COLOR_TOP_MENU_BAR;
    QColor m_topMenuBarButton = Config::COLOR_TOP_MENU_BAR_BTN;
    QColor m_topMenuBarLine = Config::COLOR_TOP_MENU_BAR_LINE;

    // The names here and in Config do not always match: sliderValue comes from COLOR_H_SLIDER and
    // accent from COLOR_NORMAL_TXT, so a search for one misses the other.
    QColor m_sliderValue = Config::COLOR_H_SLIDER;
    QColor m_toggleButton = Config::COLOR_TOGGLE_BTN;
    QColor m_accent = Config::COLOR_NORMAL_TXT;
    QColor m_buttonText = Config::COLOR_BUTTON_TXT;
    QColor m_favorListOver = Config::COLOR_FAVOR_LIST_OVER;
    QColor m_alertButtonText = Config::COLOR_ALERT_BUTTON_TXT;
    QColor m_alertButtonOver = Config::COLOR_ALERT_BUTTON_OVER;

    // Called for each object created, not once for the program.
    QString m_myFont = Fonts::myFont();
    QString m_myFont2 = Fonts::myFont2();
};
