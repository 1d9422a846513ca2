import QtQuick 2.15

// One arrow button of a spin box: its picture changes while pressed.
Item {
    id: button

    property string normalImage: ""
    property string pressedImage: ""
    property bool pressed: mouse.pressed
    signal clicked()

    width: 13
    height: 11
    opacity: enabled ? 1.0 : 0.4

    Image {
        anchors.fill: parent
        source: button.pressed ? button.pressedImage : button.normalImage
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: button.enabled
        onClicked: button.clicked()
    }
}
