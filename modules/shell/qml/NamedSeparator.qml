import QtQuick 2.15
import ZqComponent 1.0

// A caption followed by a line to the end of the row.
Row {
    id: separator

    property string text: translate ? translate.tr("ma0504") : ""
    property int pixelSize: fontModel ? fontModel.GetSize(FontModel.FontMainSettingsLabel) : 12
    property string family: fontModel ? fontModel.GetFamily(FontModel.FontMainSettingsLabel) : ""
    property bool isBoldText: fontModel ? fontModel.IsBold(FontModel.FontMainSettingsLabel) : true
    property color color: "#888888"

    width: 300
    spacing: 10

    Text {
        id: caption
        text: separator.text
        color: "#1a1a1a"
        font.pixelSize: separator.pixelSize
        font.family: separator.family
        font.bold: separator.isBoldText
    }

    Rectangle {
        width: Math.max(0, separator.width - caption.width - separator.spacing)
        height: 1
        anchors.verticalCenter: caption.verticalCenter
        color: separator.color
    }
}
