import QtQuick 2.15
import ZqComponent 1.0

// A 15 by 15 check box and its text; clicking either toggles it while it is enabled. Named apart
// from the shell's check box: both documents sit at the root of the one resource tree.
Item {
    id: box

    property bool checked: false
    property alias text: label.text
    signal toggled(bool checked)

    width: 15 + 6 + label.width
    height: 24
    opacity: enabled ? 1.0 : 0.8

    function toggle() {
        if (!box.enabled)
            return
        box.checked = !box.checked
        box.toggled(box.checked)
    }

    Rectangle {
        id: square
        width: 15
        height: 15
        anchors.verticalCenter: parent.verticalCenter
        color: "white"
        border.color: box.enabled ? "#6a6a6a" : "#b0b0b0"

        Text {
            anchors.centerIn: parent
            visible: box.checked
            text: "\u2713"
            color: box.enabled ? "black" : "gray"
            font.pixelSize: 12
        }

        MouseArea {
            anchors.fill: parent
            onClicked: box.toggle()
        }
    }

    Text {
        id: label
        anchors.left: square.right
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        color: box.enabled ? "black" : "gray"
        font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontCheckBox) : 12
        font.family: fontModel ? fontModel.GetFamily(FontModel.FontCheckBox) : ""

        MouseArea {
            anchors.fill: parent
            onClicked: box.toggle()
        }
    }
}
