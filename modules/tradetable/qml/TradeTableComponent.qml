import QtQuick 2.15
import QtQuick.Controls 2.15
import ZqComponent 1.0 as Zq

// The instrument picker over a scrolling grid of cards.
Rectangle {
    id: root

    readonly property bool instant: Number(isInstant) === 1

    color: "#f8f8f8"

    function refillChecks() {
        for (var i = 0; i < instrumentsModel.rowCount(); ++i)
            picker.SetCheckedItem(i, tableComponentModel.IsExistInstrument(instrumentsModel.GetItem(i)))
    }

    Column {
        anchors.fill: parent

        Rectangle {
            width: parent.width
            height: 30
            color: "#f8f8f8"

            Zq.QmlComboBox {
                id: picker
                objectName: "addInstrumentElement"
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 162
                height: 22
                enabled: tableComponentModel.isAddInstrumentEnabled
                title: translate.tr("tr0007")
                model: instrumentsModel
                onIsIndexSelectedChanged: function(id) {
                    tableComponentModel.AddInstrument(instrumentsModel.GetItem(id))
                }
                onMenuActivated: root.refillChecks()
                Component.onCompleted: root.refillChecks()
            }
        }

        Rectangle {
            id: area
            objectName: "cardsArea"
            width: parent.width
            height: parent.height - 30
            color: "#DFE3EA"
            border.color: "#c3c9d2"

            Flickable {
                id: scroller
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                contentWidth: width
                contentHeight: grid.contentHeightValue
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {
                    policy: grid.scrollBarShown ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                }

                GridView {
                    id: grid
                    objectName: "cardsGrid"

                    readonly property int columnsCount: Math.max(1, Math.floor(area.width / 163))
                    readonly property int rowsCount: Math.ceil(count / columnsCount)
                    readonly property int contentHeightValue: cellHeight * rowsCount + 4
                    readonly property bool scrollBarShown: contentHeightValue > area.height

                    x: 2
                    width: scroller.width - 2 - (scrollBarShown ? 18 : 0)
                    height: Math.max(scroller.height, contentHeightValue) - 4
                    interactive: false
                    cellWidth: 163
                    cellHeight: root.instant ? 103 : 121
                    model: TradeTableModel
                    delegate: TradeTableItemModel { }
                    onCountChanged: root.refillChecks()
                }
            }
        }
    }

    Connections {
        target: tableComponentModel
        function onInstrumentsUpdated() { root.refillChecks() }
    }
}
