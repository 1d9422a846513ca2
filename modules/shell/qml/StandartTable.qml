import QtQuick 2.15
import QtQuick.Controls 2.15
import ZqComponent 1.0

// A header row over a scrolling list of rows of `model`; `textBodyArray` names the role of each
// column. Empty rows fill the rest of the area when `isFillEmptyRow` is set.
Item {
    id: table

    property var model
    property int heightHeader: 24
    property int heightBodyRow: 15
    property color backgroundHeaderColor: "#6780A1"
    property color textHeaderColor: "#1a1a1a"
    property color textBodyColor: "#1a1a1a"
    property color borderHeaderColor: "#a6a6a6"
    property color borderBodyColor: "#a6a6a6"
    property bool isFillEmptyRow: false
    property string textToolTipEmptyBody: ""
    property int leftMarginToolTip: 0
    property int pixelSizeHeader: fontModel ? fontModel.GetSize(FontModel.FontHeaderTable) : 12
    property int pixelSizeBody: fontModel ? fontModel.GetSize(FontModel.FontBodyTable) : 12
    property var textHeaderArray: []
    property var textBodyArray: []
    property var opacityTextBodyArray: []
    property var opacityTextHeaderArray: []
    property var widthColumnArray: []
    property var marginHeaderArray: []
    property var marginBodyArray: []
    property var horizontalHeaderAlignments: []
    property var horizontalBodyAlignments: []
    property string sourceHeader: "qrc:/backgroundHeader.png"
    property int borderHeader: 1
    readonly property int rowCount: list.count
    readonly property bool overflows: list.count * heightBodyRow > scroll.height
    readonly property int emptyRows: isFillEmptyRow && !overflows
        ? Math.floor((scroll.height - list.count * heightBodyRow) / heightBodyRow) : 0
    property int currentHeight: heightHeader + list.count * heightBodyRow
    property alias currentIndex: list.currentIndex
    property alias currentItem: list.currentItem
    property alias highlight: list.highlight
    property alias scrollArea: scroll
    property alias header: headerRow
    property int scrollContentWidth: overflows ? width - 17 : width
    property Component gridViewBodyDelegate: StandartTableRow {
        height: table.heightBodyRow
        widths: table.widthColumnArray
        horizontalAlignments: table.horizontalBodyAlignments
        marginArray: table.marginBodyArray
        opacityText: table.opacityTextBodyArray
        backgroundColor: "white"
        borderColor: table.borderBodyColor
        textColor: table.textBodyColor
        pixelSize: table.pixelSizeBody
        isBoldText: false
        // A list of objects gives each row as modelData, an item model by its roles.
        texts: table.textBodyArray.map(function(role) {
            return typeof modelData === "object" && modelData !== null && modelData[role] !== undefined
                ? modelData[role] : model[role]
        })
    }

    signal clickEmptyRightButton(var positionInQmlGlobal)

    width: 300
    height: 300

    Flickable {
        id: scroll
        anchors.fill: parent
        anchors.topMargin: table.heightHeader
        clip: true
        contentWidth: Math.max(width, headerRow.width)
        contentHeight: list.height + empty.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: table.overflows ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }
        ScrollBar.horizontal: ScrollBar { policy: headerRow.width > scroll.width ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        Column {
            Column {
                id: listColumn
                Repeater {
                    id: list
                    property int currentIndex: -1
                    property Item currentItem: null
                    property Component highlight: null
                    model: table.model
                    delegate: table.gridViewBodyDelegate
                }
            }

            Column {
                id: empty
                Repeater {
                    model: table.emptyRows
                    StandartTableRow {
                        objectName: "emptyRow"
                        height: table.heightBodyRow
                        widths: table.widthColumnArray
                        backgroundColor: "white"
                        borderColor: table.borderBodyColor
                        textToolTip: table.textToolTipEmptyBody
                        onClickRightButton: (position) => table.clickEmptyRightButton(position)
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "closingLine"
        visible: table.overflows
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: table.borderBodyColor
    }

    StandartTableRow {
        id: headerRow
        x: -scroll.contentX
        height: table.heightHeader
        source: table.sourceHeader
        fillMode: Image.Stretch
        texts: table.textHeaderArray
        widths: table.widthColumnArray
        horizontalAlignments: table.horizontalHeaderAlignments
        marginArray: table.marginHeaderArray
        opacityText: table.opacityTextHeaderArray
        wrapModeText: true
        borderWidth: table.borderHeader
        borderColor: table.borderHeaderColor
        textColor: table.textHeaderColor
        pixelSize: table.pixelSizeHeader
    }
}
