import QtQuick 2.15
import ZqComponent 1.0

// A 16 by 15 box and its label; clicking either toggles it while enabled (`checkedChanged`
// follows every change).
Item {
    id: checkBox

    property bool checked: false
    property bool checkEnabled: true
    property alias text: label.text
    property color color: "#1a1a1a"
    property int textPixelSize: fontModel ? fontModel.GetSize(FontModel.FontCheckBox) : 12
    property string textFamily: fontModel ? fontModel.GetFamily(FontModel.FontCheckBox) : ""
    property bool isBoldText: fontModel ? fontModel.IsBold(FontModel.FontCheckBox) : false
    // 0: the label is as wide as its text on one line; else it wraps at this width.
    property int maxWidth: 0

    width: row.width
    height: row.height
    // Tab reaches it; Space toggles it.
    activeFocusOnTab: checkEnabled && enabled && visible
    Keys.onSpacePressed: if (checkEnabled) checked = !checked

    Row {
        id: row
        spacing: 5

        Rectangle {
            width: 16
            height: 15
            color: "white"
            border.color: "#8a8a8a"
            opacity: checkBox.checkEnabled ? 1.0 : 0.5

            Text {
                anchors.centerIn: parent
                text: checkBox.checked ? "\u2713" : ""
                color: "#1a1a1a"
            }
        }

        Text {
            id: label
            y: checkBox.maxWidth > 0 ? 0 : 1
            width: checkBox.maxWidth > 0 ? checkBox.maxWidth : implicitWidth
            wrapMode: checkBox.maxWidth > 0 ? Text.WordWrap : Text.NoWrap
            color: checkBox.color
            opacity: checkBox.checkEnabled ? 1.0 : 0.5
            font.pixelSize: checkBox.textPixelSize
            font.family: checkBox.textFamily
            font.bold: checkBox.isBoldText

            FocusFrame {
                control: checkBox
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: checkBox.checkEnabled
        onClicked: checkBox.checked = !checkBox.checked
    }
}
