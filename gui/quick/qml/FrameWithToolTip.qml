import QtQuick 2.15
import ZqComponent 1.0

// A frame that shows a short text beside its content while the mouse rests on it.
Item {
    id: frame

    property string toolTip: ""
    property alias hovered: mouse.containsMouse
    default property alias content: body.data

    Item {
        id: body
        anchors.fill: parent
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }

    Rectangle {
        visible: frame.hovered && frame.toolTip.length > 0
        x: 0
        y: frame.height + 2
        z: 10
        width: tip.width + 8
        height: tip.height + 4
        color: "#ffffe1"
        border.color: "#a6a6a6"

        Text {
            id: tip
            anchors.centerIn: parent
            text: frame.toolTip
            color: "#1a1a1a"
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartLabel) : 11
        }
    }
}
