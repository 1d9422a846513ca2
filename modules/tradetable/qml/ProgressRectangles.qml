import QtQuick 2.15
import ZqComponent 1.0 as Zq

// Four grey squares fading in one after another, then again, beside a text.
Row {
    id: progress

    property string text: ""
    property bool running: visible
    readonly property var greys: ["#e5e5e5", "#b2b2b2", "#7f7f7f", "#4c4c4c"]

    spacing: 3

    Repeater {
        model: 4
        delegate: Rectangle {
            id: square
            width: 6
            height: 6
            anchors.verticalCenter: parent.verticalCenter
            color: progress.greys[index]
            opacity: 0

            SequentialAnimation {
                running: progress.running
                loops: Animation.Infinite
                PauseAnimation { duration: index * 400 }
                NumberAnimation { target: square; property: "opacity"; from: 0; to: 1; duration: 200 }
                PauseAnimation { duration: (3 - index) * 400 + 200 }
                PropertyAction { target: square; property: "opacity"; value: 0 }
            }
        }
    }

    Text {
        text: progress.text
        color: "#4c4c4c"
        font.pixelSize: fontModel ? fontModel.GetSize(Zq.FontModel.FontProgressBarRectangles) : 11
    }
}
