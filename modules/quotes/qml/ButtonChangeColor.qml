import QtQuick 2.15

// A button showing its colour; a click asks the form for a new one.
Item {
    id: button

    property color currentColor: "white"
    signal clicked()

    width: 25
    height: 24

    Rectangle {
        anchors.fill: parent
        radius: 3
        color: mouse.pressed ? "#d0d0d0" : "#f4f4f4"
        border.color: "#9a9a9a"
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        color: button.currentColor
        border.color: "#6a6a6a"
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
