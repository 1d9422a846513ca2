import QtQuick 2.15

// A one-picture button that toggles on every click; with `isToggled` a pressed button stays down.
TemplateSimpleButton {
    id: button

    property bool isPressed: false
    property bool isToggled: false

    signal clicked(bool containsMouse)
    signal pressed()

    height: 21
    normalImage: "qrc:/ButtonNormalPart.png"
    pressedImage: "qrc:/ButtonPressedPart.png"
    image.source: isPressed || mouse.pressed ? pressedImage : normalImage

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.enabled
        onPressed: button.pressed()
        onClicked: {
            if (!(button.isToggled && button.isPressed))
                button.isPressed = !button.isPressed
            button.clicked(containsMouse)
        }
    }
}
