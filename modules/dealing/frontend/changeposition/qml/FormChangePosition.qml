import QtQuick 2.15
import QtQuick.Controls 2.15
import ZqComponent 1.0

// Changes the position: all parameters, or increase, decrease or reverse with their presets.
Rectangle {
    id: form

    readonly property var tabs: [allTab, increaseTab, decreaseTab, flipTab]
    readonly property var activeTab: tabs[bar.currentIndex]
    property int savedDirection: FormChangePosition.Unknown
    readonly property bool dealEnabled: activeTab.acceptCondition && positionModel.isInstrumentReady

    function opposite(direction) {
        return direction === FormChangePosition.Buy ? FormChangePosition.Sell
            : direction === FormChangePosition.Sell ? FormChangePosition.Buy : FormChangePosition.Unknown
    }
    function directionOf(index) {
        var initial = changePositionModel.GetInitialDealDirection()
        return index === 0 ? savedDirection : index === 1 ? initial : opposite(initial)
    }
    function writeLot() { writeLotOf(tabs[bar.currentIndex]) }
    function writeLotOf(tab) {
        var amount = conversionModel.ToSystemLongLong(tab.lotText)
        positionModel.lotValue = changePositionModel.dealDirection === FormChangePosition.Sell ? -amount : amount
    }
    function selectTab(index) {
        bar.forceActiveFocus()
        changePositionModel.dealDirection = directionOf(index)
        writeLotOf(tabs[index])
        changePositionModel.ChangeVisibleTab(index)
    }
    function doDealAction() {
        if (footer.dealButtonAvailable && form.dealEnabled)
            activeTab.doDealAction()
    }
    function cancel() {
        if (changePositionModel.isCancelEnabled)
            changePositionModel.CloseForm()
    }
    function text(key, english) { return translate ? translate.tr(key) : english }

    width: 786
    height: 467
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
        target: changePositionModel
        function onDealDirectionChanged() {
            if (bar.currentIndex === 0) {
                form.savedDirection = changePositionModel.dealDirection
                form.writeLot()
            }
        }
    }
    Component.onCompleted: {
        savedDirection = changePositionModel.dealDirection
        for (var i = 0; i < tabs.length; ++i)
            tabs[i].loadLot()
        selectTab(0)
    }

    Column {
        objectName: "header"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        spacing: 4

        Text {
            objectName: "currentPosition"
            anchors.horizontalCenter: parent.horizontalCenter
            font.bold: true
            color: "#1a1a1a"
            text: currentPosition
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.RichText
            text: positionDescriptionModel.plLabel + " " + positionDescriptionModel.plValue
        }
    }

    TabBar {
        id: bar
        objectName: "tabBar"
        x: 10
        y: 52
        width: form.width - 20
        enabled: changePositionModel.status === BaseDealForm.Wait
        onCurrentIndexChanged: form.selectTab(currentIndex)

        TabButton { objectName: "tabAll"; text: form.text("id0952", "All parameters") }
        TabButton { objectName: "tabIncrease"; text: form.text("id0953", "Increase position size") }
        TabButton { objectName: "tabDecrease"; text: form.text("id0954", "Decrease position size") }
        TabButton { objectName: "tabReverse"; text: form.text("id0955", "Reverse trade") }
    }

    Item {
        x: 10
        y: bar.y + bar.height + 8
        width: form.width - 20
        height: 320
        enabled: changePositionModel.status === BaseDealForm.Wait

        LotValueChangeWidget {
            id: allTab
            objectName: "allTab"
            width: parent.width
            visible: bar.currentIndex === 0
            shown: visible
            directions: true
            presets: lotQuickSelectionModel
            initialLot: generalDefaultLot
            limitsEnabled: changePositionModel.dealDirection !== FormChangePosition.Unknown
            lotBad: !positionDescriptionModel.isLotValueCorrect
            lotWarning: positionDescriptionModel.incorrectLotValueWarning
            onLotWritten: if (shown) form.writeLot()
        }
        LotValueChangeWidget {
            id: increaseTab
            objectName: "increaseTab"
            width: parent.width
            visible: bar.currentIndex === 1
            shown: visible
            lotLabel: form.text("id0959", "Increase position size by") + ":"
            presets: increaseLotQuickSelectionModel
            initialLot: increaseDefaultLot
            lotBad: !positionDescriptionModel.isLotValueCorrect
            lotWarning: positionDescriptionModel.incorrectLotValueWarning
            onLotWritten: if (shown) form.writeLot()
        }
        LotValueChangeWidget {
            id: decreaseTab
            objectName: "decreaseTab"
            width: parent.width
            visible: bar.currentIndex === 2
            shown: visible
            lotLabel: form.text("id0960", "Decrease position size by") + ":"
            presets: decreaseLotQuickSelectionModel
            initialLot: decreaseDefaultLot
            lotBad: !positionDescriptionModel.isDecreaseLotValueCorrect
            lotWarning: positionDescriptionModel.incorrectDecreaseLotValueWarning
            onLotWritten: if (shown) form.writeLot()
        }
        LotValueChangeWidget {
            id: flipTab
            objectName: "reverseTab"
            width: parent.width
            visible: bar.currentIndex === 3
            shown: visible
            lotLabel: form.text("id0961", "Reverse the trade with a position size of") + ":"
            presets: flipLotQuickSelectionModel
            initialLot: flipDefaultLot
            lotBad: !positionDescriptionModel.isFlipLotValueCorrect
            lotWarning: positionDescriptionModel.incorrectFlipLotValueWarning
            onLotWritten: if (shown) form.writeLot()
        }
    }

    Item {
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
            model: changePositionModel
            buttonAnchors: "CancelDeal"
            spacing: 164
            dealEnabled: form.dealEnabled
            waitingTextInstantProcess: positionDescriptionModel.dealButtonTitle
            onDealClicked: form.doDealAction()
            onCancelClicked: form.cancel()
        }
        Text {
            objectName: "commission"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            font.pixelSize: 11
            color: "#656565"
            textFormat: Text.RichText
            visible: dealCommissionModel.isNeedShowCommission && positionModel.lotValue !== 0
            text: dealCommissionModel.commissionDescription
        }
    }
}
