import QtQuick 2.15
import ZqComponent 1.0

// The positions the server closed by their take-profit or stop-loss orders, one row each, with
// the operations report link and Close.
StandartBaseForm {
    id: form

    readonly property int tableHeight: 142
    // At least 31: a header that wraps in its narrow column takes the lines it needs.
    property int headerHeight: 31
    readonly property int rowHeight: 22
    readonly property var columns: [
        { key: "id1202", english: "Trade Summary", role: "parametersDeal" },
        { key: "id1210", english: "Total commission, $", role: "commission" },
        { key: "id1207", english: "Profit/<br>Loss, $", role: "profitLoss" },
        { key: "id1208", english: "Commission Payback, $", role: "returnCommission" },
        { key: "id1209", english: "Total, $", role: "total" }
    ]

    function closeForm() { executedOrdersFormModel.CloseForm() }
    function textOf(key, english) { return translate ? translate.tr(key) : english }
    function fitHeader(textHeight) {
        headerHeight = Math.max(headerHeight, Math.ceil(textHeight) + 10)
    }
    function columnWidth(index) {
        if (index === 0)
            return table.width - 3 * 87 - 86
        return index === 4 ? 86 : 87
    }

    width: 680
    height: heading.height + 10 + table.height + footerContainer.height + topMargin + bottomMargin
    onAcceptForm: closeForm()
    onRejectForm: closeForm()

    Text {
        id: heading
        objectName: "heading"
        parent: form.bodyContainerWidthMargin
        width: parent.width
        wrapMode: Text.WordWrap
        color: "#1a1a1a"
        font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontIdsStandartLabel) : 12
        font.family: fontModel ? fontModel.GetFamily(FontModel.FontIdsStandartLabel) : ""
        text: (isExecutedOnline ? form.textOf("id1211", "A list of executed orders for trades")
            : form.textOf("id1203", "While you were away the following profit and losses limitations were reached, and the trades were closed according to your orders")) + ":"
    }

    Rectangle {
        id: table
        objectName: "table"
        parent: form.bodyContainerWidthMargin
        y: heading.height + 10
        width: parent.width
        height: form.tableHeight + form.headerHeight - 31
        color: "white"
        border.color: "#c8c8c8"
        clip: true

        Row {
            id: header
            objectName: "tableHeader"
            height: form.headerHeight

            Repeater {
                model: form.columns
                delegate: Rectangle {
                    width: form.columnWidth(index)
                    height: form.headerHeight
                    color: "#f5f5f5"
                    border.color: "#c8c8c8"

                    Text {
                        objectName: "header" + index
                        anchors.fill: parent
                        anchors.leftMargin: 5
                        anchors.topMargin: 5
                        anchors.rightMargin: 3
                        anchors.bottomMargin: 5
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.WordWrap
                        textFormat: Text.StyledText
                        font.pixelSize: 11
                        color: "#1a1a1a"
                        text: form.textOf(modelData.key, modelData.english)
                        onImplicitHeightChanged: form.fitHeader(implicitHeight)
                        Component.onCompleted: form.fitHeader(implicitHeight)
                    }
                }
            }
        }

        ListView {
            id: rows
            objectName: "rows"
            y: form.headerHeight
            width: parent.width
            height: parent.height - y
            interactive: contentHeight > height
            model: executedOrdersModel
            delegate: Row {
                id: line
                objectName: "row" + index
                required property int index
                required property string parametersDeal
                required property string commission
                required property string profitLoss
                required property string returnCommission
                required property string total
                readonly property var values: [parametersDeal, commission, profitLoss, returnCommission, total]
                // The trade, with its closing price, wraps in its column and the row grows with it.
                property real tradeHeight: 0
                height: Math.max(form.rowHeight, Math.ceil(tradeHeight) + 4)

                Repeater {
                    model: 5
                    delegate: Rectangle {
                        required property int index
                        width: form.columnWidth(index)
                        height: line.height
                        color: "white"
                        border.color: "#c8c8c8"

                        Text {
                            objectName: "cell" + index
                            anchors.fill: parent
                            anchors.leftMargin: 5
                            anchors.rightMargin: 5
                            anchors.bottomMargin: 2
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                            wrapMode: index === 0 ? Text.WordWrap : Text.NoWrap
                            elide: index === 0 ? Text.ElideNone : Text.ElideRight
                            onImplicitHeightChanged: if (index === 0) line.tradeHeight = implicitHeight
                            Component.onCompleted: if (index === 0) line.tradeHeight = implicitHeight
                            textFormat: Text.RichText
                            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontIdsExecutedOrdersTableLabel) : 11
                            font.family: fontModel ? fontModel.GetFamily(FontModel.FontIdsExecutedOrdersTableLabel) : ""
                            text: line.values[index]
                        }
                    }
                }
            }
        }
        // Empty rows fill the space below the last one.
        Column {
            y: form.headerHeight + rows.contentHeight
            Repeater {
                model: Math.max(0, Math.ceil((table.height - form.headerHeight - rows.contentHeight) / form.rowHeight))
                delegate: Row {
                    Repeater {
                        model: 5
                        delegate: Rectangle {
                            required property int index
                            width: form.columnWidth(index)
                            height: form.rowHeight
                            color: "white"
                            border.color: "#c8c8c8"
                        }
                    }
                }
            }
        }
    }

    Text {
        objectName: "reportLink"
        parent: form.footerContainer
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        color: "#2a528c"
        font.underline: true
        text: form.textOf("id1204", "See the detailed operations report")

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: QmlCursor.ChangeCursor("PointingHandCursor", parent)
            onExited: QmlCursor.ChangeCursor("ArrowCursor", parent)
            onClicked: executedOrdersFormModel.CreateReport()
        }
    }
    IconTextButton {
        objectName: "closeButton"
        parent: form.footerContainer
        width: 85
        height: 23
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: form.textOf("id0005", "Close")
        onClicked: form.closeForm()
    }
}
