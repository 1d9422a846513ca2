import QtQuick 2.15
import ZqComponent 1.0

// A turning mark and the waiting text in the deal button's place.
Item {
    id: waiting

    property alias text: label.text

    implicitHeight: 24

    Rectangle {
        id: spinner
        width: 16
        height: 16
        radius: 8
        anchors.verticalCenter: parent.verticalCenter
        color: "transparent"
        border.color: "#2a528c"
        border.width: 3

        Rectangle {
            width: 6
            height: 6
            radius: 3
            color: "#ededed"
            x: 5
            y: -1
        }

        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: waiting.visible
        }
    }

    Text {
        id: label
        objectName: "waitingText"
        anchors.left: spinner.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        color: "#1a1a1a"
        font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartButton) : 12
    }
}
