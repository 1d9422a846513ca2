import QtQuick 2.15
import ZqComponent 1.0

// One header row: the caption right-aligned in the left half, the value beside it.
Item {
    id: row

    property string caption: ""
    property string value: ""
    property int fontSize: fontModel ? fontModel.GetSize(FontModel.FontIdsIncreaseBoldStandartLabel) : 13
    property string fontFamily: fontModel ? fontModel.GetFamily(FontModel.FontIdsIncreaseBoldStandartLabel) : ""

    width: parent ? parent.width : 1024
    height: Math.max(captionText.height, valueText.height)

    Text {
        id: captionText
        objectName: "caption"
        width: row.width / 2
        horizontalAlignment: Text.AlignRight
        opacity: 0.6
        textFormat: Text.StyledText
        font.pixelSize: row.fontSize
        font.family: row.fontFamily
        font.bold: true
        text: row.caption + ": "
    }
    Text {
        id: valueText
        objectName: "value"
        anchors.left: captionText.right
        anchors.leftMargin: 4
        width: row.width / 2 - 4
        textFormat: Text.StyledText
        font.pixelSize: row.fontSize
        font.family: row.fontFamily
        font.bold: true
        text: row.value
    }
}
