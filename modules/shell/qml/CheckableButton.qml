import QtQuick 2.15
import ZqComponent 1.0

// A button that stays down after a click until the next one; with `isToggled` a pressed button
// stays down (a member of a group of which one is always down). While down it shows its three
// pressed pictures; resting the mouse on it shows `textToolTip`.
CommonButton {
    id: button

    property bool isPressed: false
    property bool isToggled: false
    property string textToolTip: ""
    property string pressedLeft: "qrc:/LeftToggleButtonPressed.png"
    property string pressedMiddle: "qrc:/MiddleToggleButtonPressed.png"
    property string pressedRight: "qrc:/RightToggleButtonPressed.png"
    property bool toolTipShown: false

    width: 100
    height: 33

    onClicked: {
        if (isToggled && isPressed)
            return
        isPressed = !isPressed
    }

    Item {
        objectName: "pressedFace"
        anchors.fill: parent
        visible: button.isPressed

        Image {
            id: leftImage
            objectName: "pressedLeft"
            x: 0
            height: parent.height
            source: button.pressedLeft
        }
        Image {
            objectName: "pressedMiddle"
            x: leftImage.width
            width: Math.max(0, parent.width - leftImage.width - rightImage.width)
            height: parent.height
            fillMode: Image.Stretch
            source: button.pressedMiddle
        }
        Image {
            id: rightImage
            objectName: "pressedRight"
            x: parent.width - width
            height: parent.height
            source: button.pressedRight
        }
    }

    // Restarted by every move while the mouse is inside; the tip shows when it fires.
    Timer {
        id: toolTipTimer
        interval: 1000
        onTriggered: button.toolTipShown = button.textToolTip.length > 0
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onEntered: if (button.textToolTip.length > 0) toolTipTimer.restart()
        onPositionChanged: if (button.textToolTip.length > 0 && !button.toolTipShown) toolTipTimer.restart()
        onExited: {
            toolTipTimer.stop()
            button.toolTipShown = false
        }
    }

    Rectangle {
        objectName: "toolTip"
        visible: button.toolTipShown
        x: 0
        y: button.height + 2
        z: 10
        width: tipText.width + 8
        height: tipText.height + 4
        color: "#ffffe1"
        border.color: "#a6a6a6"

        Text {
            id: tipText
            anchors.centerIn: parent
            text: button.textToolTip
            color: "#1a1a1a"
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartLabel) : 11
        }
    }
}
