import QtQuick 2.15
import QtQuick.Controls 2.15
import ZqComponent 1.0 as Zq

// The positions panel: the money on the account, one row per open position, the totals and the
// menus of a row and of the empty space.
Rectangle {
    id: form
    objectName: "formPositions"

    // The panel beside the chart and the side panel on a 1024 pixel screen is some 520 pixels
    // wide: the table fits it whole, its headers taking a smaller size where a column is narrow.
    readonly property int minimalTableWidth: 480
    readonly property int rowHeight: 20
    readonly property int headerHeight: 31
    readonly property int scrollBarHeight: 14
    readonly property var columnShares: [0.115, 0.105, 0.125, 0.085, 0.135, 0.135, 0.12]
    readonly property var roles: ["transaction", "tradeSize", "currencyPair", "price", "takeProfit", "stopLoss",
        "commissionPayback", "currentPL"]
    readonly property var headerKeys: ["id1005", "id1006", "id1007", "id1008", "id1009", "id1010", "id1011", "id1012"]
    readonly property bool scrolled: width < minimalTableWidth
    readonly property int tableWidth: Math.max(width, minimalTableWidth)
    property var texts: ({})
    property int menuRow: -1

    function text(key) { return translate ? translate.tr(key) : key }
    function reloadTexts() {
        var all = { "title": "id1001", "money": "id1003", "deposit": "id1004", "replenishment": "id1020",
            "total": "id1013", "totalWithDeposit": "id1014", "totalToolTip": "id1023", "plToolTip": "id1022",
            "closeToolTip": "id1026" }
        var out = {}
        for (var name in all)
            out[name] = text(all[name])
        var headers = []
        for (var i = 0; i < headerKeys.length; ++i)
            headers.push(text(headerKeys[i]))
        out["headers"] = headers
        texts = out
    }
    // Floors of the shares of the table width; the last column takes the rest minus one.
    function columnWidth(column) {
        if (column < columnShares.length)
            return Math.floor(columnShares[column] * tableWidth)
        var used = 0
        for (var i = 0; i < columnShares.length; ++i)
            used += Math.floor(columnShares[i] * tableWidth)
        return tableWidth - used - 1
    }
    function columnX(column) {
        var x = 0
        for (var i = 0; i < column; ++i)
            x += columnWidth(i)
        return x
    }
    function cellAlignment(column) { return column === 0 || column === 2 ? Text.AlignLeft : Text.AlignRight }
    function showRowMenu(row, x, y) {
        positionModel.selectedItem = row
        positionModel.HighlightActiveInstrument()
        positionFormModel.UpdateContextMenu()
        menuRow = row
        dealMenu.setModel(dealContextMenuModel)
        dealMenu.showPopup(x, y)
    }
    function showEmptySpaceMenu(x, y) {
        positionFormModel.UpdateEmptySpaceContextMenu()
        emptySpaceMenu.setModel(emptySpaceContextMenuModel)
        emptySpaceMenu.showPopup(x, y)
    }

    color: "#ffffff"
    Component.onCompleted: {
        reloadTexts()
        positionFormModel.UpdateEmptySpaceContextMenu()
    }

    Connections {
        target: positionFormModel
        function onUpdatLocalizationLanguage() { form.reloadTexts() }
    }

    Zq.QmlContextMenu {
        id: dealMenu
        objectName: "dealMenu"
        onItemSelected: function(id) {
            positionFormModel.OnMenuItemClicked(dealContextMenuModel.GetNamAction(id), form.menuRow)
        }
    }

    Zq.QmlContextMenu {
        id: emptySpaceMenu
        objectName: "emptySpaceMenu"
        onItemSelected: function(id) {
            positionFormModel.OnMenuItemClicked(emptySpaceContextMenuModel.GetNamAction(id), -1)
        }
    }

    Rectangle {
        id: header
        objectName: "header"
        width: parent.width
        height: 36
        color: "#eef1f5"

        Text {
            id: title
            objectName: "title"
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            font.bold: true
            font.pixelSize: 14
            color: "#515f72"
            text: form.texts.title || ""
        }

        Text {
            id: moneyLabel
            objectName: "moneyLabel"
            anchors.right: money.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            text: (form.texts.money || "") + ":"
            ToolTip.visible: moneyLabelArea.containsMouse
            ToolTip.text: positionFormModel.accountMoneyToolTip
            MouseArea {
                id: moneyLabelArea
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
            }
        }

        Text {
            id: money
            objectName: "money"
            anchors.right: deposit.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            font.bold: true
            text: positionFormModel.isShowResults ? conversionModel.ToString(positionFormModel.traderMoney, 2) : "*****"
            ToolTip.visible: moneyArea.containsMouse
            ToolTip.text: positionFormModel.accountMoneyToolTip
            MouseArea {
                id: moneyArea
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
            }
        }

        Rectangle {
            id: deposit
            objectName: "depositButton"
            property string toolTip: form.texts.replenishment || ""
            width: 103
            height: 20
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            radius: 3
            color: depositArea.pressed ? "#c9d3df" : "#dde4ec"
            border.color: "#9aa8b8"
            Text {
                anchors.centerIn: parent
                text: form.texts.deposit || ""
            }
            ToolTip.visible: depositArea.containsMouse
            ToolTip.text: toolTip
            MouseArea {
                id: depositArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: positionFormModel.DepositFunds()
            }
        }
    }

    Flickable {
        id: tableArea
        objectName: "tableArea"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        anchors.bottomMargin: form.scrolled ? form.scrollBarHeight : 0
        contentWidth: form.tableWidth
        contentHeight: height
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds

        Item {
            id: table
            objectName: "table"
            width: form.tableWidth
            height: tableArea.height
            readonly property int bodyHeight: height - tableHeader.height - form.rowHeight
            readonly property int visibleRows: Math.max(0, Math.floor(bodyHeight / form.rowHeight))

            Rectangle {
                id: tableHeader
                objectName: "tableHeader"
                width: parent.width
                height: form.headerHeight
                color: "#f3f5f8"
                border.color: "#d5dbe3"
                Repeater {
                    model: form.headerKeys.length
                    Text {
                        objectName: "headerCell" + index
                        x: form.columnX(index) + 4
                        width: form.columnWidth(index) - 8
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        wrapMode: Text.WordWrap
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 7
                        font.pixelSize: 12
                        font.bold: true
                        text: form.texts.headers ? form.texts.headers[index] : ""
                    }
                }
            }

            // The free rows under the positions, and the right click on them.
            Column {
                id: emptyRows
                objectName: "emptyRows"
                y: tableHeader.height
                width: parent.width
                Repeater {
                    model: table.visibleRows
                    Rectangle {
                        width: emptyRows.width
                        height: form.rowHeight
                        color: index % 2 ? "#f7f9fb" : "#ffffff"
                    }
                }
            }

            MouseArea {
                objectName: "emptySpaceArea"
                y: tableHeader.height
                width: parent.width
                height: table.bodyHeight
                acceptedButtons: Qt.RightButton
                onClicked: function(mouse) {
                    var p = mapToItem(form, mouse.x, mouse.y)
                    form.showEmptySpaceMenu(p.x, p.y)
                }
            }

            ListView {
                id: rows
                objectName: "rows"
                y: tableHeader.height
                width: parent.width
                height: Math.min(count, table.visibleRows) * form.rowHeight
                model: positionModel
                interactive: false
                clip: true
                focus: true
                keyNavigationWraps: false
                currentIndex: positionModel.selectedItem
                highlightFollowsCurrentItem: true
                Connections {
                    target: positionModel
                    function onSelectedItemChanged() { rows.currentIndex = positionModel.selectedItem }
                }
                onCurrentIndexChanged: {
                    if (positionModel.selectedItem !== currentIndex) {
                        positionModel.selectedItem = currentIndex
                        positionModel.HighlightActiveInstrument()
                    }
                }
                Keys.onUpPressed: if (currentIndex > 0) currentIndex = currentIndex - 1
                Keys.onDownPressed: if (currentIndex < count - 1) currentIndex = currentIndex + 1

                delegate: Rectangle {
                    id: row
                    objectName: "row" + index
                    required property int index
                    required property string transaction
                    required property string tradeSize
                    required property string currencyPair
                    required property string price
                    required property string takeProfit
                    required property string stopLoss
                    required property string commissionPayback
                    required property string currentPL
                    readonly property var cells: [transaction, tradeSize, currencyPair, price, takeProfit, stopLoss,
                        commissionPayback, currentPL]
                    width: rows.width
                    height: form.rowHeight
                    color: ListView.isCurrentItem ? "#cfe0f5" : (index % 2 ? "#f7f9fb" : "#ffffff")

                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onClicked: function(mouse) {
                            rows.forceActiveFocus()
                            if (mouse.button === Qt.RightButton) {
                                var p = mapToItem(form, mouse.x, mouse.y)
                                form.showRowMenu(row.index, p.x, p.y)
                                return
                            }
                            positionModel.selectedItem = row.index
                            positionModel.HighlightActiveInstrument()
                        }
                        onDoubleClicked: function(mouse) {
                            if (mouse.button === Qt.LeftButton)
                                positionFormModel.ClosePosition(row.index)
                        }
                    }

                    Repeater {
                        model: 8
                        Text {
                            objectName: "cell" + index
                            required property int index
                            x: form.columnX(index) + 4
                            width: form.columnWidth(index) - (index === 7 ? 24 : 8)
                            height: row.height
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: form.cellAlignment(index)
                            textFormat: Text.RichText
                            text: row.cells[index]
                        }
                    }

                    MouseArea {
                        objectName: "plCell"
                        property string toolTip: form.texts.plToolTip || ""
                        x: form.columnX(7)
                        width: form.columnWidth(7) - 20
                        height: row.height
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                        ToolTip.visible: containsMouse
                        ToolTip.text: toolTip
                    }

                    Rectangle {
                        objectName: "closeButton"
                        property string toolTip: form.texts.closeToolTip || ""
                        x: form.columnX(7) + form.columnWidth(7) - 18
                        width: 14
                        height: 14
                        anchors.verticalCenter: parent.verticalCenter
                        radius: 2
                        color: closeArea.containsMouse ? "#cb2f2f" : "#a9a9a9"
                        Text {
                            anchors.centerIn: parent
                            color: "#ffffff"
                            font.pixelSize: 10
                            font.bold: true
                            text: "x"
                        }
                        ToolTip.visible: closeArea.containsMouse
                        ToolTip.text: toolTip
                        MouseArea {
                            id: closeArea
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: positionFormModel.ClosePosition(row.index)
                        }
                    }
                }
            }

            Rectangle {
                id: totals
                objectName: "totals"
                y: tableHeader.height + table.visibleRows * form.rowHeight
                width: parent.width
                height: form.rowHeight
                color: "#eef1f5"
                Text {
                    objectName: "totalLabel"
                    x: form.columnX(6) + 4
                    width: form.columnWidth(6) - 8
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignRight
                    font.bold: true
                    text: (form.texts.total || "") + ":"
                }
                Text {
                    objectName: "totalValue"
                    x: form.columnX(7) + 4
                    width: form.columnWidth(7) - 24
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignRight
                    textFormat: Text.RichText
                    text: positionFormModel.isShowResults ? positionFormModel.ConvertToString(positionFormModel.traderResult)
                                                          : "***"
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: function(mouse) {
                        var p = mapToItem(form, mouse.x, mouse.y)
                        form.showEmptySpaceMenu(p.x, p.y)
                    }
                }
            }
        }

        ScrollBar.horizontal: ScrollBar {
            id: scrollBar
            objectName: "hScrollBar"
            parent: tableArea.parent
            anchors.left: tableArea.left
            anchors.right: tableArea.right
            anchors.top: tableArea.bottom
            height: form.scrollBarHeight
            visible: form.scrolled
            policy: ScrollBar.AlwaysOn
        }
    }

    Rectangle {
        id: footer
        objectName: "footer"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 28
        color: "#eef1f5"
        Text {
            id: footerLabel
            objectName: "footerLabel"
            property string toolTip: form.texts.totalToolTip || ""
            anchors.right: footerValue.left
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            text: (form.texts.totalWithDeposit || "") + ":"
            ToolTip.visible: footerArea.containsMouse
            ToolTip.text: toolTip
            MouseArea {
                id: footerArea
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
            }
        }
        Text {
            id: footerValue
            objectName: "footerValue"
            anchors.right: parent.right
            anchors.rightMargin: 25
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.RichText
            font.bold: true
            text: positionFormModel.isShowResults
                ? positionFormModel.ConvertToString(positionFormModel.traderMoney + positionFormModel.traderResult,
                    positionFormModel.traderResult >= 0.0)
                : "***"
        }
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: function(mouse) {
                var p = mapToItem(form, mouse.x, mouse.y)
                form.showEmptySpaceMenu(p.x, p.y)
            }
        }
    }
}
