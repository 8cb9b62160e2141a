import QtQuick

BookmarkRow {
    dark: true
}
