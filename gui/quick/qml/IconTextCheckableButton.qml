import QtQuick 2.15
import ZqComponent 1.0

// A toggle button drawn from three pictures (left end, tiled middle, right end) for each of its
// two states, with a text that turns its own colour while the button is pressed.
Item {
    id: button

    property bool checked: false
    property alias text: label.text
    property string leftNormal: ""
    property string middleNormal: ""
    property string rightNormal: ""
    property string leftPressed: ""
    property string middlePressed: ""
    property string rightPressed: ""
    property color colorText: "#1a1a1a"
    property color colorTextChecked: "white"
    property string toolTip: ""
    property alias font: label.font
    readonly property bool hovered: mouse.containsMouse

    signal clicked()
    signal doubleClicked()

    opacity: enabled ? 1.0 : 0.5

    Image {
        id: left
        objectName: "left"
        anchors.left: parent.left
        height: parent.height
        source: button.checked ? button.leftPressed : button.leftNormal
    }
    Image {
        objectName: "middle"
        anchors.left: left.right
        anchors.right: right.left
        height: parent.height
        fillMode: Image.TileHorizontally
        source: button.checked ? button.middlePressed : button.middleNormal
    }
    Image {
        id: right
        objectName: "right"
        anchors.right: parent.right
        height: parent.height
        source: button.checked ? button.rightPressed : button.rightNormal
    }

    Text {
        id: label
        anchors.centerIn: parent
        color: button.checked ? button.colorTextChecked : button.colorText
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.enabled
        onClicked: button.clicked()
        onDoubleClicked: button.doubleClicked()
        onContainsMouseChanged: containsMouse ? tipDelay.restart() : tipDelay.stop()
    }

    // The tip shows after the mouse rests on the button for half a second.
    Timer {
        id: tipDelay
        interval: 500
    }
    Rectangle {
        objectName: "toolTip"
        visible: button.toolTip.length > 0 && mouse.containsMouse && !tipDelay.running
        x: 0
        y: button.height + 2
        z: 10
        width: tipText.width + 8
        height: tipText.height + 4
        color: "#ffffe1"
        border.color: "#767676"
        Text {
            id: tipText
            x: 4
            y: 2
            text: button.toolTip
            color: "black"
        }
    }
}
