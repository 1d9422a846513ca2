import QtQuick 2.15
import ZqComponent 1.0

// A titled frame around one limit input.
Rectangle {
    id: border

    property alias title: titleText.text
    default property alias content: body.data

    height: 168
    color: "transparent"
    border.color: "#c8c8c8"
    radius: 3

    Text {
        id: titleText
        objectName: "title"
        x: 8
        y: 6
        font.bold: true
        color: "#1a1a1a"
    }
    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: 26
        anchors.leftMargin: 8
        anchors.rightMargin: 8
    }
}
