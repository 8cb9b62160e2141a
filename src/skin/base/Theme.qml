pragma Singleton

import QtQuick
import Pelora.Skin

/// The app's colours and measures, in units of the 1080 × 1920 reference screen.
ThemeSlots {
    readonly property color accentDark: Qt.darker(accent, 1.18)
    readonly property color accentSoft: Qt.tint(surface, Qt.alpha(accent, 0.1))

    readonly property color page: "#F4F5F7"
    readonly property color surface: "#FFFFFF"
    readonly property color surfacePressed: "#ECEDF1"
    readonly property color line: "#E6E7EC"
    readonly property color outline: "#CFD1D9"
    readonly property color scrim: "#99101116"

    readonly property color text: "#1C1D22"
    readonly property color textMuted: "#6F727D"
    readonly property color textHint: "#A4A7B1"
    readonly property color buttonTextQuiet: "#898989"
    /// On the accent, and on anything dark.
    readonly property color textInverse: "#FFFFFF"

    readonly property color danger: "#E5383B"
    readonly property color warning: "#F29A0E"
    readonly property color success: "#17A673"
    readonly property color info: "#2F80ED"
    readonly property color violet: "#8250DF"

    readonly property color roomPage: "#111215"
    readonly property color roomSurface: "#202124"
    readonly property color roomRaised: "#303238"
    readonly property color roomLine: "#3A3C43"
    readonly property color roomText: "#F3F4F6"
    readonly property color roomTextMuted: "#9DA0AA"
    /// Over the video.
    readonly property color roomOverlay: "#B3111215"

    readonly property int spaceXs: 8
    readonly property int spaceS: 16
    readonly property int spaceM: 32
    readonly property int spaceL: 48
    readonly property int spaceXl: 72

    readonly property int fontTiny: 28
    readonly property int fontCaption: 34
    readonly property int fontLabel: 38
    readonly property int fontBody: 42
    readonly property int fontHeading: 48
    readonly property int fontTitle: 54
    readonly property int fontDisplay: 72

    readonly property int iconS: 36
    readonly property int iconM: 56
    readonly property int iconL: 96

    readonly property int radiusS: 12
    readonly property int radiusM: 24
    readonly property int radiusL: 44

    readonly property int lineWidth: 3
    readonly property int touchSize: 120
    readonly property int controlHeight: 132
    readonly property int barHeight: 150
    readonly property int tabHeight: 98

    readonly property real disabledOpacity: 0.5
    /// Milliseconds.
    readonly property int shortAnimation: 140
    /// Units a second, and a second squared. Qt's own are meant for a screen a third as tall.
    readonly property int flickVelocity: 7500
    readonly property int flickDeceleration: 4500
}
