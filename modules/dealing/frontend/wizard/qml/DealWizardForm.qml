import QtQuick 2.15
import QtQuick.Controls 2.15
import ZqComponent 1.0

// The deal wizard: forecast, size, take profit, stop loss and the summary that places the deal.
Rectangle {
    id: form

    property int step: 1
    readonly property bool nextEnabled: step === 1 ? dealWizardModel.dealDirection !== FormDeal.Unknown
        : step === 2 ? slider.isLotValid
        : step === 3 ? limitCorrect(takeProfit)
        : step === 4 ? limitCorrect(stopLoss) : false

    function textOf(key, english) { return translate ? translate.tr(key) : english }
    function limitCorrect(input) {
        return !input.isLimitSet || (!input.isBad && input.isValidInput)
    }
    function absoluteLot() {
        var lot = positionModel.lotValue
        return lot < 0 ? -lot : lot
    }
    function signedLot(amount) {
        return dealWizardModel.dealDirection === FormDeal.Sell ? -amount : amount
    }
    function limitValue(input) {
        return Math.round(input.money(input.value) * 100) / 100
    }
    function leaveStep() {
        if (step === 2) {
            positionModel.lotValue = signedLot(conversionModel.ToLongLong(slider.lotText))
            dealWizardModel.UpdateLotValue()
        } else if (step === 3) {
            positionModel.profitLimit = limitValue(takeProfit)
        } else if (step === 4) {
            positionModel.lossLimit = limitValue(stopLoss)
        }
    }
    function next() {
        if (step < 5 && nextEnabled) {
            leaveStep()
            step = step + 1
        }
    }
    function back() {
        if (step > 1) {
            leaveStep()
            step = step - 1
        }
    }
    function placeDeal() {
        if (step === 5 && footer.dealButtonAvailable)
            dealWizardModel.DoDealActionClicked()
    }
    function accept() {
        if (step === 5)
            placeDeal()
        else
            next()
    }
    function reject() {
        if (step < 5 || dealWizardModel.isCancelEnabled)
            dealWizardModel.CloseForm()
    }
    function stepTitle() {
        var keys = [["id0151", ": Price forecast"], ["id0201", ": Position Size"],
            ["id0231", ": Take Profit"], ["id0261", ": Stop Loss"]]
        return textOf("id0101", "STEP") + " " + step + " " + textOf("id0102", "of") + " 4"
            + textOf(keys[step - 1][0], keys[step - 1][1])
    }
    function stepText() {
        var keys = [["id0152", "Select a trading instrument and specify your anticipated price change."],
            ["id0202", "Choose the size of your position. The larger the position size you choose, the higher the risk and reward."],
            ["id0232", "Specify your desired profit. Your position will be closed when your profit reaches the specified level."],
            ["id0262", "Limit your losses. Your position will be closed when your losses reach the specified level."]]
        return textOf(keys[step - 1][0], keys[step - 1][1])
    }
    function stepLink() {
        return step === 1 ? dealWizardModel.HowToMakeMoneyLink()
            : step === 2 ? dealWizardModel.RiskAndProfitLink()
            : step === 3 ? dealWizardModel.ProfitLimitHelpLink() : dealWizardModel.LossLimitHelpLink()
    }

    width: 511
    height: 382
    color: "#ededed"
    focus: true

    Keys.onReturnPressed: form.accept()
    Keys.onEnterPressed: form.accept()
    Keys.onEscapePressed: form.reject()

    Connections {
        target: baseFormModel
        function onAcceptShortcut() { form.accept() }
        function onRejectShortcut() { form.reject() }
    }
    Connections {
        target: dealWizardModel
        // The lot keeps its size and takes the sign of the new direction.
        function onDealDirectionChanged() { positionModel.lotValue = form.signedLot(form.absoluteLot()) }
    }

    // The user's picture.
    Item {
        objectName: "userPicture"
        x: 14
        y: 14
        width: 64
        height: 80
        visible: form.step < 5

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 30
            height: 30
            radius: 15
            color: "#8fa8c8"
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 38
            width: 54
            height: 38
            radius: 18
            color: "#8fa8c8"
        }
    }

    Column {
        id: header
        objectName: "header"
        x: 92
        y: 14
        width: form.width - x - 14
        spacing: 6
        visible: form.step < 5

        Text {
            objectName: "stepTitle"
            width: parent.width
            font.bold: true
            font.pixelSize: 14
            color: "#1a1a1a"
            text: form.step < 5 ? form.stepTitle() : ""
        }
        Text {
            objectName: "stepText"
            width: parent.width
            wrapMode: Text.WordWrap
            color: "#1a1a1a"
            text: form.step < 5 ? form.stepText() : ""
        }
        Text {
            objectName: "stepLink"
            color: "#2a528c"
            font.underline: true
            text: form.step === 1 ? form.textOf("id0153", "How to make money in the market?")
                : form.textOf("id0203", "More")

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: QmlCursor.ChangeCursor("PointingHandCursor", parent)
                onExited: QmlCursor.ChangeCursor("ArrowCursor", parent)
                onClicked: dealWizardModel.OpenCustomLinkFromQml(form.stepLink())
            }
        }
    }

    Rectangle {
        id: groupBox
        objectName: "groupBox"
        x: 10
        y: form.height - footerArea.height - height - 6
        width: form.width - 20
        height: 175
        color: "#f5f5f5"
        border.color: "#c8c8c8"
        radius: 3
        visible: form.step < 5

        // Step 1: instrument and direction.
        Column {
            objectName: "forecastPage"
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 10
            visible: form.step === 1

            Row {
                spacing: 8

                Text {
                    width: 130
                    anchors.verticalCenter: parent.verticalCenter
                    color: "#1a1a1a"
                    text: form.textOf("id0154", "Currency pair") + ":"
                }
                QmlComboBox {
                    id: instrumentBox
                    objectName: "instrumentBox"
                    width: 124
                    height: 22
                    model: comboBoxModel
                    indexSelected: comboBoxModel.GetDefaultCurrentItem()
                    onIsIndexSelectedChanged: function(id) { comboBoxModel.SetDefaultCurrentItem(id) }
                }
            }
            Row {
                spacing: 8

                Text {
                    width: 130
                    anchors.verticalCenter: parent.verticalCenter
                    color: "#1a1a1a"
                    text: form.textOf("id0155", "Expected direction") + ":"
                }
                Repeater {
                    model: [
                        { name: "upButton", key: "id0156", english: "Up", direction: FormDeal.Buy, arrow: "\u25b2" },
                        { name: "downButton", key: "id0157", english: "Down", direction: FormDeal.Sell, arrow: "\u25bc" }
                    ]
                    delegate: RadioButton {
                        objectName: modelData.name
                        height: 24
                        checked: dealWizardModel.dealDirection === modelData.direction
                        text: modelData.arrow + " " + form.textOf(modelData.key, modelData.english)
                        onClicked: dealWizardModel.dealDirection = modelData.direction
                    }
                }
            }
            Text {
                objectName: "detailedDescription"
                width: parent.width
                wrapMode: Text.WordWrap
                color: "#808080"
                font.pixelSize: 11
                text: dealWizardModel.dealDetailedDescription
            }
            // The chart's instrument has a position: the wizard opens new ones only.
            Text {
                objectName: "heldPositionNote"
                width: parent.width
                wrapMode: Text.WordWrap
                color: "#1a1a1a"
                font.pixelSize: 11
                visible: text.length > 0
                text: dealWizardModel.heldPositionNote
            }
        }

        // Step 2: the position size.
        SliderWizard {
            id: slider
            objectName: "sliderPage"
            x: 8
            y: 10
            active: form.step === 2
            visible: active
            instrumentName: dealWizardModel.instrumentName
        }

        // Step 3: the take profit.
        BaseLimitInputBorder {
            objectName: "takeProfitPage"
            x: 12
            y: 8
            width: parent.width - 24
            height: parent.height - 16
            visible: form.step === 3
            title: form.textOf("id0233", "Take profit amount")

            BaseLimitInput {
                id: takeProfit
                objectName: "takeProfit"
                width: parent.width
                noLimitText: form.textOf("id0234", "None")
                limitText: form.textOf("id0235", "Close the trade when the profit has reached") + ": "
                minimum: positionModel.minProfitLimit
                maximum: positionModel.maxProfitLimit
                isWithoutLimit: positionModel.isWithoutProfitLimit
                onIsLimitSetChanged: positionModel.isWithoutProfitLimit = !isLimitSet
                onOpenTradingRules: dealWizardModel.OpenTradingRules()
                Component.onCompleted: load(positionModel.isWithoutProfitLimit, positionModel.profitLimit)
            }
        }

        // Step 4: the stop loss.
        BaseLimitInputBorder {
            objectName: "stopLossPage"
            x: 12
            y: 8
            width: parent.width - 24
            height: parent.height - 16
            visible: form.step === 4
            title: form.textOf("id0263", "Stop loss amount")

            BaseLimitInput {
                id: stopLoss
                objectName: "stopLoss"
                width: parent.width
                noLimitText: form.textOf("id0264", "Don\u2019t set")
                limitText: form.textOf("id0265", "Close the trade when the loss has reached") + ": "
                minimum: positionModel.minLossLimit
                maximum: positionModel.maxLossLimit
                isWithoutLimit: positionModel.isWithoutLossLimit
                onIsLimitSetChanged: positionModel.isWithoutLossLimit = !isLimitSet
                onOpenTradingRules: dealWizardModel.OpenTradingRules()
                Component.onCompleted: load(positionModel.isWithoutLossLimit, positionModel.lossLimit)
            }
        }
    }

    Connections {
        target: positionModel
        function onMinProfitLimitChanged() { takeProfit.checkBad() }
        function onMinLossLimitChanged() { stopLoss.checkBad() }
        function onProfitLimitChanged() {
            if (form.limitValue(takeProfit) !== positionModel.profitLimit)
                takeProfit.load(positionModel.isWithoutProfitLimit, positionModel.profitLimit)
        }
        function onLossLimitChanged() {
            if (form.limitValue(stopLoss) !== positionModel.lossLimit)
                stopLoss.load(positionModel.isWithoutLossLimit, positionModel.lossLimit)
        }
    }

    // Step 5: the summary.
    Column {
        id: summary
        objectName: "summaryPage"
        x: 24
        y: 24
        width: form.width - 48
        spacing: 14
        visible: form.step === 5

        property string takeProfitText: ""
        property string stopLossText: ""
        property string commissionText: ""
        onVisibleChanged: {
            if (!visible)
                return
            takeProfitText = dealWizardModel.GetProfitLimitWizardDescription()
            stopLossText = dealWizardModel.GetLossLimitWizardDescription()
            commissionText = dealWizardModel.GetCommissionWizardDescription()
        }

        Text {
            objectName: "summaryLine"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            font.pixelSize: 16
            text: "<b><font color=\"" + (dealWizardModel.dealDirection === FormDeal.Buy
                    ? conversionModel.GetProfitColor() : conversionModel.GetLossColor()) + "\">"
                + dealWizardModel.dealDirectionName + "</font></b> "
                + conversionModel.ToSystemString(form.absoluteLot()) + " "
                + positionModel.HightlightUSD(dealWizardModel.instrumentAlias)
        }
        Grid {
            columns: 2
            columnSpacing: 16
            rowSpacing: 8

            Text { color: "#1a1a1a"; text: form.textOf("id0313", "Take profit, $") + ":" }
            Text { objectName: "takeProfitValue"; font.bold: true; text: summary.takeProfitText }
            Text { color: "#1a1a1a"; text: form.textOf("id0314", "Stop loss, $") + ":" }
            Text { objectName: "stopLossValue"; font.bold: true; text: summary.stopLossText }
            Text { color: "#1a1a1a"; text: form.textOf("id0309", "Commission Fee, $") + ":" }
            Text {
                objectName: "commissionValue"
                font.bold: true
                textFormat: Text.RichText
                text: summary.commissionText
            }
        }
    }
    Text {
        objectName: "marketPriceNote"
        x: 24
        width: form.width - 48
        anchors.bottom: footerArea.top
        anchors.bottomMargin: 12
        wrapMode: Text.WordWrap
        color: "#656565"
        visible: form.step === 5
        text: form.textOf("id0317", "Note: your transaction will be executed at the current market price.")
    }

    Item {
        id: footerArea
        objectName: "footer"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 61

        Rectangle {
            width: parent.width
            height: 1
            color: "#c8c8c8"
        }
        Row {
            objectName: "stepButtons"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            visible: form.step < 5

            Item {
                width: 98
                height: 23

                IconTextButton {
                    objectName: "backButton"
                    anchors.fill: parent
                    visible: form.step > 1
                    text: form.textOf("id0162", "Back")
                    onClicked: form.back()
                }
            }
            IconTextButton {
                objectName: "nextButton"
                width: 98
                height: 23
                enabled: form.nextEnabled
                text: form.textOf("id0163", "Next") + " \u25b6"
                onClicked: form.next()
            }
        }
        DealFooter {
            id: footer
            objectName: "dealFooter"
            x: 10
            width: parent.width - 20
            height: 36
            anchors.verticalCenter: parent.verticalCenter
            visible: form.step === 5
            isStateEnable: form.step === 5
            model: dealWizardModel
            buttonAnchors: "CancelDeal"
            spacing: 120
            cancelText: dealWizardModel.status === BaseDealForm.Wait ? form.textOf("id0162", "Back")
                : form.textOf("id0001", "Cancel")
            dealEnabled: positionModel.isInstrumentReady
            onDealClicked: form.placeDeal()
            onCancelClicked: {
                if (dealWizardModel.status === BaseDealForm.Wait)
                    form.step = 4
                else
                    dealWizardModel.CloseForm()
            }
        }
    }
}
