import QtQuick 2.15
import ZqComponent 1.0

// One level choice: a picture above its caption; inactive items ignore the pointer.
Item {
    id: choice

    property string source: ""
    property string hoverSource: ""
    property alias text: caption.text
    property bool active: true

    signal clicked()

    width: 130
    height: 100
    opacity: active ? 1.0 : 0.5

    Image {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        width: 75
        height: 75
        source: mouse.containsMouse && choice.active ? choice.hoverSource : choice.source
    }

    Text {
        id: caption
        anchors.top: picture.bottom
        width: parent.width
        height: 20
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: "#2a528c"
        opacity: 0.9
        font.underline: true
        font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartLinkLabel) : 12
        font.family: fontModel ? fontModel.GetFamily(FontModel.FontStandartLinkLabel) : ""
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: choice.active
        enabled: choice.active
        cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: choice.clicked()
    }
}
