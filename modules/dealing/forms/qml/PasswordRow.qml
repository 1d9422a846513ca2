import QtQuick 2.15
import ZqComponent 1.0

// A label and a password field of at most 20 characters.
Item {
    id: row

    property alias label: caption.text
    property alias field: input
    property alias text: input.text

    signal accepted()

    width: parent ? parent.width : 300
    height: 21

    Text {
        id: caption
        anchors.verticalCenter: parent.verticalCenter
        color: "#1a1a1a"
    }
    StandartTextField {
        id: input
        objectName: row.objectName + "Field"
        anchors.right: parent.right
        width: 167
        input.echoMode: TextInput.Password
        input.maximumLength: 20
        onAccepted: row.accepted()
    }
}
