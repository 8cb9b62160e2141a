import QtQuick
import Pelora.Skin

/// A few sentences that wrap between words; a plain label would break a Korean word at any syllable.
PlainLabel {
    property string plainText

    // A label does not break the line at a carriage return. U+2060 is the word joiner.
    text: plainText.replace(/\r\n?/g, "\n").replace(/[가-힣](?=[가-힣])/g, "$&\u2060")
    elide: Text.ElideNone
    wrapMode: Text.Wrap
    lineHeight: 1.3
}
