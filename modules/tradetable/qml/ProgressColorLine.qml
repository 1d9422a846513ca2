import QtQuick 2.15
import ZqComponent 1.0 as Zq

// A line that fills its width over `duration` milliseconds, under a text.
Item {
    id: progress

    property string text: ""
    property int duration: 0
    property real fill: 0

    function start() {
        fill = 0
        if (duration > 0) {
            filling.duration = duration
            filling.restart()
        }
    }

    height: 18

    Rectangle {
        anchors.fill: parent
        color: "#e9edf2"
        radius: 3
    }
    Rectangle {
        objectName: "progressFill"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: parent.width * progress.fill
        color: "#9ace59"
        radius: 3
    }
    Text {
        anchors.centerIn: parent
        text: progress.text
        color: "#1a1a1a"
        font.pixelSize: fontModel ? fontModel.GetSize(Zq.FontModel.FontProgressBarColorLine) : 11
    }

    NumberAnimation {
        id: filling
        target: progress
        property: "fill"
        from: 0
        to: 1
    }
}
