import QtQuick 2.15
import ZqComponent 1.0

// An icon and a link text beside it; the whole row is the link.
Item {
    id: label

    property alias text: link.text
    property alias source: icon.source
    property alias font: link.font
    property int fontPixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartLinkLabel) : 12
    property bool isBoldText: fontModel ? fontModel.IsBold(FontModel.FontStandartLinkLabel) : false
    property color colorTextUrl: "#2a528c"
    property int widthImage: icon.implicitWidth
    property int heightImage: icon.implicitHeight
    property bool isUnderline: true
    property int spacing: 7
    property int wrapModeTextUrl: Text.WordWrap
    property real opacityUrl: 0.9

    signal clicked()

    height: 35
    width: parent ? parent.width : 200

    Item {
        id: iconBox
        width: label.widthImage
        height: parent.height

        Image {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            width: label.widthImage
            height: label.heightImage
        }
    }

    Text {
        id: link
        anchors.left: iconBox.right
        anchors.leftMargin: label.spacing
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        wrapMode: label.wrapModeTextUrl
        color: label.colorTextUrl
        opacity: label.opacityUrl
        font.underline: label.isUnderline
        font.pixelSize: label.fontPixelSize
        font.bold: label.isBoldText
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: label.clicked()
    }
}
