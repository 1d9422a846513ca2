import QtQuick 2.15

// The clickable base of the text buttons: a light rounded face that darkens when pressed.
Item {
    id: button

    property bool pressed: mouse.pressed
    property bool hovered: mouse.containsMouse
    signal clicked()

    opacity: enabled ? 1.0 : 0.5
    // Tab reaches it; Space, Return and Enter press it.
    activeFocusOnTab: enabled && visible

    Rectangle {
        anchors.fill: parent
        radius: 4
        border.color: button.activeFocus ? "#5b8fd1" : "#9a9a9a"
        gradient: Gradient {
            GradientStop { position: 0.0; color: button.pressed ? "#d0d0d0" : (button.hovered ? "#ffffff" : "#fbfbfb") }
            GradientStop { position: 1.0; color: button.pressed ? "#c4c4c4" : "#e3e3e3" }
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.enabled
        onClicked: button.clicked()
    }

    FocusFrame {
        control: button
    }

    Keys.onSpacePressed: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
}
