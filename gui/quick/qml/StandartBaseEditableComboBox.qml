import QtQuick 2.15
import ZqComponent 1.0

// An input with a drop-down list of the model's texts; picking one puts it into the input.
FocusScope {
    id: combo

    property variant model
    property alias text: field.text
    property alias maximumLength: field.maximumLength
    property alias field: field
    property alias dropDown: list
    property bool listShown: false

    signal accepted()
    signal textEdited()

    width: 155
    height: 21
    opacity: enabled ? 1.0 : 0.5

    TerminalTextInput {
        id: field
        anchors.left: parent.left
        anchors.right: arrow.left
        height: parent.height
        focus: true
        onAccepted: combo.accepted()
        onTextEdited: combo.textEdited()
    }

    Rectangle {
        id: arrow
        anchors.right: parent.right
        width: 18
        height: parent.height
        color: arrowMouse.pressed ? "#d0d0d0" : "#eeeeee"
        border.color: "#a6a6a6"
        visible: combo.model !== undefined && combo.model !== null && combo.model.count > 0

        Text {
            anchors.centerIn: parent
            text: "\u25BE"
            color: "#1a1a1a"
        }

        MouseArea {
            id: arrowMouse
            anchors.fill: parent
            enabled: combo.enabled
            onClicked: combo.listShown = !combo.listShown
        }
    }

    Rectangle {
        id: list
        visible: combo.listShown
        y: combo.height
        z: 10
        width: combo.width
        height: column.height + 2
        color: "white"
        border.color: "#a6a6a6"

        Column {
            id: column
            x: 1
            y: 1
            width: parent.width - 2

            Repeater {
                model: combo.model
                delegate: Rectangle {
                    width: column.width
                    height: 19
                    color: itemMouse.containsMouse ? "#dde7f3" : "white"

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 5
                        text: model.text
                        color: "#1a1a1a"
                    }

                    MouseArea {
                        id: itemMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: {
                            combo.listShown = false
                            field.text = model.text
                            combo.textEdited()
                        }
                    }
                }
            }
        }
    }
}
