import QtQuick 2.15
import ZqComponent 1.0

// An icon in a 32-wide cell beside a word-wrapped link no wider than `maxWidth`.
Item {
    id: iconLink

    property alias text: label.text
    property alias source: icon.source
    property int maxWidth: 190

    signal clicked()

    width: Math.min(maxWidth, 32 + label.implicitWidth)
    height: Math.max(icon.height, label.height)

    Item {
        id: iconCell
        width: 32
        height: parent.height

        Image {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Text {
        id: label
        anchors.left: iconCell.right
        anchors.verticalCenter: parent.verticalCenter
        width: iconLink.width - 32
        wrapMode: Text.WordWrap
        color: "#2a528c"
        opacity: 0.9
        font.underline: true
        font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartLinkLabel) : 12
        font.family: fontModel ? fontModel.GetFamily(FontModel.FontStandartLinkLabel) : ""
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: iconLink.clicked()
    }
}
