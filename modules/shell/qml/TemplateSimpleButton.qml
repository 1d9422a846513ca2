import QtQuick 2.15
import ZqComponent 1.0

// A one-picture button face with its tool tip frame.
FocusScope {
    id: button

    property string normalImage: "qrc:/LeftButtonNormalPart.png"
    property string pressedImage: "qrc:/LeftButtonPressedPart.png"
    property string textToolTip: ""
    property alias image: picture
    property alias frameToolTip: tipFrame

    width: 100
    height: 33
    opacity: enabled ? 1.0 : 0.5

    Image {
        id: picture
        anchors.fill: parent
        source: button.normalImage
    }

    FrameWithToolTip {
        id: tipFrame
        anchors.fill: parent
        toolTip: button.textToolTip
    }
}
