import QtQuick
import Pelora.Skin

/// A badge of the event ranking in gold, silver or bronze. Without a place it is not there.
Tag {
    enum Kind { CasterLevel, CasterRank, FanRank }

    /// 1 to 3, or 0.
    property int place: 0
    property int kind: RankMark.CasterRank

    visible: place > 0
    text: kind === RankMark.CasterLevel ? "" : place + "위"
    iconName: kind === RankMark.CasterLevel ? "award-fill" : kind === RankMark.FanRank ? "heart-fill" : "trophy-fill"
    color: place === 1 ? "#E0A100" : place === 2 ? "#8E98A6" : "#B9713B"
}
