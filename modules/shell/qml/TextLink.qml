import QtQuick 2.15
import ZqComponent 1.0

// A rich-text link: pointing hand while hovered, its tip after the pointer rests 1000 ms.
Text {
    id: link

    property color colorEnabled: "#2a528c"
    property color colorDisabled: "#2a528c"
    property bool isUnderline: true
    property string textToolTip: ""

    signal clicked()
    signal entered()
    signal exited()

    textFormat: Text.RichText
    color: enabled ? colorEnabled : colorDisabled
    opacity: 0.9
    font.underline: isUnderline
    font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartLinkLabel) : 12
    font.family: fontModel ? fontModel.GetFamily(FontModel.FontStandartLinkLabel) : ""
    font.bold: fontModel ? fontModel.IsBold(FontModel.FontStandartLinkLabel) : false

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: link.enabled
        cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
        onEntered: { link.entered(); if (link.textToolTip.length > 0) tipTimer.restart() }
        onExited: { tipTimer.stop(); link.exited() }
        onPositionChanged: if (link.textToolTip.length > 0) tipTimer.restart()
        onClicked: link.clicked()
    }

    Timer {
        id: tipTimer
        interval: 1000
    }
}
