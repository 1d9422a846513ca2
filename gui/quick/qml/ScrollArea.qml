import QtQuick 2.15
import QtQuick.Controls 2.15

// A scroll area for long texts; the scroll bar shows only when the content is taller.
Item {
    id: area

    property bool frame: true
    property alias contentHeight: flick.contentHeight
    property alias contentWidth: flick.contentWidth
    property alias contentY: flick.contentY
    readonly property bool scrollable: flick.contentHeight > flick.height
    default property alias content: flick.flickableData

    Rectangle {
        anchors.fill: parent
        visible: area.frame
        color: "transparent"
        border.color: "#a0a0a0"
    }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.margins: area.frame ? 1 : 0
        clip: true
        contentWidth: width
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            policy: area.scrollable ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }
    }
}
