import QtQuick 2.15
import ZqComponent 1.0

// Closes the whole position: its result, commissions and total, the market range on an instant
// account, and the deal footer.
Rectangle {
    id: form

    readonly property bool rangeValid: !rangeGroup.visible || !rangeGroup.enabled || rangeGroup.isValidInput
    readonly property bool dealEnabled: rangeValid && positionModel.isInstrumentReady

    function doDealAction() {
        if (!footer.dealButtonAvailable)
            return
        if (rangeGroup.visible) {
            positionModel.isActualPrice = rangeGroup.isActualPrice
            positionModel.marketRange = rangeGroup.marketRange
        }
        closeModel.DoDealActionClicked()
    }
    function cancel() {
        if (closeModel.isCancelEnabled)
            closeModel.CloseForm()
    }
    function text(key, english) { return translate ? translate.tr(key) : english }

    width: 472
    height: body.y + body.height + 16 + footerArea.height
    color: "#ededed"
    focus: true

    Keys.onReturnPressed: form.doDealAction()
    Keys.onEnterPressed: form.doDealAction()
    Keys.onEscapePressed: form.cancel()

    Connections {
        target: baseFormModel
        function onAcceptShortcut() { form.doDealAction() }
        function onRejectShortcut() { form.cancel() }
    }
    Connections {
        target: positionModel
        function onIsActualPriceChanged() { rangeGroup.load(positionModel.isActualPrice, positionModel.marketRange) }
        function onMarketRangeChanged() { rangeGroup.load(positionModel.isActualPrice, positionModel.marketRange) }
    }
    Component.onCompleted: rangeGroup.load(positionModel.isActualPrice, positionModel.marketRange)

    Column {
        id: body
        x: 16
        y: 16
        width: form.width - 32
        spacing: 6

        Text {
            objectName: "title"
            color: "#1a1a1a"
            text: form.text("id0852", "Close position") + ":"
        }
        Text {
            objectName: "currentPosition"
            font.bold: true
            color: "#1a1a1a"
            text: currentPosition
        }
        Grid {
            objectName: "figures"
            columns: 2
            columnSpacing: 8
            rowSpacing: 4

            Text { width: Math.max(100, implicitWidth); color: "#1a1a1a"; text: positionDescriptionModel.plLabel }
            Text {
                objectName: "plValue"
                font.bold: true
                textFormat: Text.RichText
                text: positionDescriptionModel.plValue
            }
            Text { color: "#1a1a1a"; text: form.text("id0854", "Total commission, $") + ": " }
            Text { objectName: "totalCommission"; font.bold: true; text: positionDescriptionModel.totalCommission }
            Text { color: "#1a1a1a"; text: positionDescriptionModel.returnCommissionLabel }
            Text { objectName: "returnCommission"; font.bold: true; text: positionDescriptionModel.returnCommission }
        }
        Rectangle { width: parent.width; height: 1; color: "#c8c8c8" }
        Row {
            spacing: 8

            Text { width: 100; color: "#1a1a1a"; text: form.text("id0856", "Total, $") + ":" }
            Text {
                objectName: "dealResult"
                font.bold: true
                textFormat: Text.RichText
                text: positionDescriptionModel.dealResult
            }
        }
        Rectangle {
            objectName: "priceFrame"
            visible: isInstant
            width: parent.width
            height: visible ? priceColumn.height + 16 : 0
            color: "#f5f5f5"
            border.color: "#c8c8c8"
            radius: 3

            Column {
                id: priceColumn
                x: 8
                y: 8
                spacing: 4

                Text { color: "#1a1a1a"; text: form.text("id0857", "Price") + ":" }
                MarketRangeGroup {
                    id: rangeGroup
                    objectName: "marketRangeGroup"
                    visible: isInstant
                    enabled: closeModel.status === BaseDealForm.Wait || closeModel.status === BaseDealForm.Requote
                        || closeModel.status === BaseDealForm.ProcessGetPrice
                    bottomValue: positionModel.bottomMarketRange
                    topValue: positionModel.topMarketRange
                }
            }
        }
    }

    Item {
        id: footerArea
        objectName: "footer"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 59

        DealFooter {
            id: footer
            objectName: "dealFooter"
            x: 10
            width: parent.width - 20
            height: 36
            model: closeModel
            buttonAnchors: "CancelDeal"
            spacing: 40
            dealEnabled: form.dealEnabled
            dealButtonTextInstantWait: form.text("id0711", "Close trade at the price of")
            waitingTextInstantProcess: form.text("id0710", "Closing trade at the price of")
            onDealClicked: form.doDealAction()
            onCancelClicked: form.cancel()
        }
    }
}
