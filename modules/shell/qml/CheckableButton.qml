import QtQuick 2.15
import ZqComponent 1.0

// A button that stays down after a click until the next one; with `isToggled` a pressed button
// stays down (a member of a group of which one is always down).
CommonButton {
    id: button

    property bool isPressed: false
    property bool isToggled: false
    property string textToolTip: ""

    width: 100
    height: 33

    onClicked: {
        if (isToggled && isPressed)
            return
        isPressed = !isPressed
    }

    Rectangle {
        anchors.fill: parent
        radius: 4
        visible: button.isPressed
        color: "#33000000"
        border.color: "#6f6f6f"
    }
}
