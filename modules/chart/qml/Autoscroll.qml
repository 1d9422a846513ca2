import QtQuick 2.15
import QtQuick.Controls 2.15
import ZqComponent 1.0

// The autoscroll switch at the right end of the chart's scroll bar row.
Rectangle {
    id: root

    readonly property bool pressed: autoscrollModel.autoscroll

    width: 170
    height: 15
    color: "#ededed"

    Item {
        id: button

        anchors.fill: parent

        Image {
            id: left

            anchors.left: parent.left
            height: parent.height
            source: root.pressed ? "qrc:/AutoscrollButtonLeftPressed.png" : "qrc:/AutoscrollButtonLeftNormal.png"
        }
        Image {
            anchors.left: left.right
            anchors.right: right.left
            height: parent.height
            fillMode: Image.Stretch
            source: root.pressed ? "qrc:/AutoscrollButtonMiddlePressed.png" : "qrc:/AutoscrollButtonMiddleNormal.png"
        }
        Image {
            id: right

            anchors.right: parent.right
            height: parent.height
            source: root.pressed ? "qrc:/AutoscrollButtonRightPressed.png" : "qrc:/AutoscrollButtonRightNormal.png"
        }
        Text {
            anchors.centerIn: parent
            text: textOfButton
            color: root.pressed ? "white" : "black"
            font.family: fontModel ? fontModel.GetFamily(FontModel.GRAPH_AREA) : "DejaVu Sans"
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.GRAPH_AREA) : 11
            font.bold: fontModel ? fontModel.IsBold(FontModel.GRAPH_AREA) : false
        }
        MouseArea {
            id: mouse

            anchors.fill: parent
            hoverEnabled: true
            onClicked: autoscrollModel.ChangeAutoscroll()
        }

        ToolTip.visible: mouse.containsMouse
        ToolTip.delay: 500
        ToolTip.text: root.pressed ? translate.tr("gr0004") : translate.tr("gr0003")
    }
}
