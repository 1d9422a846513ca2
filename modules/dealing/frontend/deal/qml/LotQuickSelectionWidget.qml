import QtQuick 2.15
import ZqComponent 1.0

// One lot quick selection: the lot underlined above its share of the largest lot.
Item {
    id: item

    property bool listEnabled: true
    readonly property bool active: enabledSelector && listEnabled

    signal selected(string lot)

    width: Math.max(top.width, bottom.width)
    height: 40

    Text {
        id: top
        objectName: "lot"
        font.underline: true
        color: item.active ? "#2a528c" : "black"
        opacity: item.active ? 1 : 0.5
        text: name
    }
    Text {
        id: bottom
        anchors.top: top.bottom
        opacity: 0.5
        text: multiplier
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: QmlCursor.ChangeCursor("PointingHandCursor", parent)
        onExited: QmlCursor.ChangeCursor("ArrowCursor", parent)
        onClicked: if (item.active) item.selected(name)
    }
}
