import QtQuick 2.15
import ZqComponent 1.0

// A round button and its label; a click anywhere checks it.
Item {
    id: radio

    property int spacing: 3
    property bool checked: false
    property alias text: label.text
    property color color: "#1a1a1a"
    property alias font: label.font
    property int textPixelSize: fontModel ? fontModel.GetSize(FontModel.FontRadioButton) : 12
    property bool isBoldText: fontModel ? fontModel.IsBold(FontModel.FontRadioButton) : false
    property int maxWidth: 0

    signal clicked()

    width: button.width + spacing + label.width
    height: Math.max(button.height, maxWidth > 0 ? label.height + 2 : 19)
    opacity: enabled ? 1.0 : 0.5
    // Tab reaches it; Space checks it.
    activeFocusOnTab: enabled && visible
    Keys.onSpacePressed: { radio.checked = true; radio.clicked() }

    Rectangle {
        id: button
        width: 16
        height: 16
        radius: 8
        anchors.verticalCenter: radio.maxWidth > 0 ? undefined : parent.verticalCenter
        color: "white"
        border.color: "#8a8a8a"

        Rectangle {
            anchors.centerIn: parent
            width: 8
            height: 8
            radius: 4
            visible: radio.checked
            color: "#1a1a1a"
        }
    }

    Text {
        id: label
        x: button.width + radio.spacing
        anchors.verticalCenter: radio.maxWidth > 0 ? undefined : parent.verticalCenter
        y: radio.maxWidth > 0 ? 2 : 0
        width: radio.maxWidth > 0 ? radio.maxWidth : implicitWidth
        height: radio.maxWidth > 0 ? implicitHeight : 19
        verticalAlignment: Text.AlignVCenter
        wrapMode: radio.maxWidth > 0 ? Text.WordWrap : Text.NoWrap
        color: radio.color
        font.pixelSize: radio.textPixelSize
        font.bold: radio.isBoldText

        FocusFrame {
            control: radio
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: radio.enabled
        onClicked: { radio.checked = true; radio.clicked() }
    }
}
