import QtQuick 2.15
import ZqComponent 1.0

// One table row: a cell per width, each with its text, closed by a line on the right.
Image {
    id: row

    property var texts: []
    property var widths: []
    property var horizontalAlignments: []
    property color backgroundColor: "transparent"
    property color borderColor: "black"
    property color textColor: "black"
    property font font
    property int pixelSize: fontModel ? fontModel.GetSize(FontModel.FontHeaderTable) : 12
    property bool isBoldText: fontModel ? fontModel.IsBold(FontModel.FontHeaderTable) : false
    property int borderWidth: 1
    property int marginScroll: 0
    property int leftMarginToolTip: 0
    property var marginArray: []
    property var opacityText: []
    property bool wrapModeText: false
    property string textToolTip: ""

    signal clickRightButton(var positionInQmlGlobal)
    signal click()

    source: ""
    height: 22
    width: cells.width + 1

    function cellWidth(i) { return widths.length > i ? widths[i] : 100 }
    function margin(i, side) { return marginArray.length > side ? marginArray[side] : 0 }
    function alignmentOf(i) {
        var a = horizontalAlignments.length > i ? horizontalAlignments[i] : "left"
        return a === "right" ? Text.AlignRight : (a === "center" ? Text.AlignHCenter : Text.AlignLeft)
    }

    Row {
        id: cells

        Repeater {
            model: row.widths.length > 0 ? row.widths.length : row.texts.length

            Rectangle {
                width: row.cellWidth(index)
                height: row.height
                color: row.backgroundColor
                border.width: row.borderWidth
                border.color: row.borderColor

                Text {
                    anchors.fill: parent
                    anchors.topMargin: row.margin(index, 0)
                    anchors.rightMargin: row.margin(index, 1)
                    anchors.bottomMargin: row.margin(index, 2)
                    anchors.leftMargin: row.margin(index, 3)
                    text: row.texts.length > index && row.texts[index] !== undefined ? String(row.texts[index]) : ""
                    color: row.textColor
                    opacity: row.opacityText.length > index ? row.opacityText[index] : 1.0
                    horizontalAlignment: row.alignmentOf(index)
                    verticalAlignment: Text.AlignBottom
                    wrapMode: row.wrapModeText ? Text.WordWrap : Text.NoWrap
                    elide: row.wrapModeText ? Text.ElideNone : Text.ElideRight
                    font.pixelSize: row.pixelSize
                    font.bold: row.isBoldText
                }
            }
        }
    }

    Rectangle {
        anchors.left: cells.right
        width: 1
        height: row.height
        color: row.borderColor
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: (mouse) => {
            row.click()
            if (mouse.button === Qt.RightButton)
                row.clickRightButton(mapToItem(null, mouse.x, mouse.y))
        }
    }
}
