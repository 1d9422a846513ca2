import QtQuick 2.15
import ZqComponent 1.0

// One row of a confirmation: a grey title in the left column and a black value; the title may be
// a link.
Item {
    id: row

    property alias title: titleText.text
    property alias value: valueText.text
    property int titleWidth: 160
    property bool titleIsLink: false
    property int valueFormat: Text.PlainText

    signal titleClicked()

    width: parent ? parent.width : 0
    height: Math.max(titleText.height, valueText.height)

    Text {
        id: titleText
        objectName: "title"
        width: row.titleWidth
        wrapMode: Text.WordWrap
        color: row.titleIsLink ? "#2a528c" : "#656565"
        font.underline: row.titleIsLink
        font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontIdsStandartLabel) : 12
        font.family: fontModel ? fontModel.GetFamily(FontModel.FontIdsStandartLabel) : ""

        MouseArea {
            anchors.fill: parent
            enabled: row.titleIsLink
            hoverEnabled: row.titleIsLink
            onEntered: QmlCursor.ChangeCursor("PointingHandCursor", parent)
            onExited: QmlCursor.ChangeCursor("ArrowCursor", parent)
            onClicked: row.titleClicked()
        }
    }

    Text {
        id: valueText
        objectName: "value"
        anchors.left: titleText.right
        anchors.right: parent.right
        wrapMode: Text.WordWrap
        textFormat: row.valueFormat
        color: "#1a1a1a"
        font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontIdsStandartLabel) : 12
        font.family: fontModel ? fontModel.GetFamily(FontModel.FontIdsStandartLabel) : ""
    }
}
