import QtQuick 2.15
import ZqComponent 1.0

// The shared text button: an optional picture and a text, centred or held to one side.
CommonButton {
    id: button

    property string image: ""
    property alias text: label.text
    property color colorText: "#1a1a1a"
    property int fontSize: fontModel ? fontModel.GetSize(FontModel.FontStandartButton) : 12
    property bool isBoldText: fontModel ? fontModel.IsBold(FontModel.FontStandartButton) : false
    property string fontFamily: fontModel ? fontModel.GetFamily(FontModel.FontStandartButton) : ""
    property alias font: label.font
    property string align: "center"
    property int margin: 10

    Row {
        id: content
        spacing: 4
        anchors.verticalCenter: parent.verticalCenter
        anchors.horizontalCenter: button.align === "center" ? parent.horizontalCenter : undefined
        anchors.left: button.align === "left" ? parent.left : undefined
        anchors.right: button.align === "right" ? parent.right : undefined
        anchors.leftMargin: button.margin
        anchors.rightMargin: button.margin

        Image {
            source: button.image
            visible: button.image.length > 0
            anchors.verticalCenter: parent.verticalCenter
            smooth: true
        }

        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            color: button.colorText
            font.pixelSize: button.fontSize
            font.bold: button.isBoldText
            font.family: button.fontFamily
        }
    }
}
