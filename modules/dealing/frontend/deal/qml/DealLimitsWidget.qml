import QtQuick 2.15
import ZqComponent 1.0

// Take profit, stop loss and the price frame of instant execution, side by side.
Row {
    id: limits

    property var model
    readonly property bool busy: !model || model.status !== BaseDealForm.Wait
    readonly property bool limitsEnabled: !busy && !(positionDescriptionModel && positionDescriptionModel.isDealWillBeClosed)
    readonly property bool areLimitsOptionsCorrect:
        (!priceFrame.visible || !priceFrame.enabled || range.isValidInput)
        && limitCorrect(takeProfit) && limitCorrect(stopLoss)
    property alias takeProfitInput: takeProfit
    property alias stopLossInput: stopLoss
    property alias marketRangeGroup: range

    function limitCorrect(input) {
        return !input.visible || !input.enabled || !input.isLimitSet || (!input.isBad && input.isValidInput)
    }
    function reload() {
        takeProfit.load(positionModel.isWithoutProfitLimit, positionModel.profitLimit)
        stopLoss.load(positionModel.isWithoutLossLimit, positionModel.lossLimit)
    }

    spacing: 10
    Component.onCompleted: {
        reload()
        range.load(positionModel.isActualPrice, positionModel.marketRange)
    }

    Connections {
        target: positionModel
        function onPositionInstrumentChanged() { limits.reload() }
    }

    BaseLimitInputBorder {
        objectName: "takeProfitFrame"
        width: 242
        enabled: limits.limitsEnabled
        title: translate ? translate.tr("id0810") : "Take profit"

        BaseLimitInput {
            id: takeProfit
            objectName: "takeProfit"
            width: parent.width
            noLimitText: translate ? translate.tr("id0812") : "None"
            limitText: (translate ? translate.tr("id0815") : "Close the trade when the profit has reached") + ": "
            minimum: positionModel.minProfitLimit
            maximum: positionModel.maxProfitLimit
            busy: limits.busy
            onOpenTradingRules: limits.model.OpenTradingRules()
        }
    }
    BaseLimitInputBorder {
        objectName: "stopLossFrame"
        width: 239
        enabled: limits.limitsEnabled
        title: translate ? translate.tr("id0811") : "Stop loss"

        BaseLimitInput {
            id: stopLoss
            objectName: "stopLoss"
            width: parent.width
            noLimitText: translate ? translate.tr("id0813") : "Don\u2019t set"
            limitText: (translate ? translate.tr("id0814") : "Close the trade when the loss has reached") + ": "
            minimum: positionModel.minLossLimit
            maximum: positionModel.maxLossLimit
            busy: limits.busy
            onOpenTradingRules: limits.model.OpenTradingRules()
        }
    }
    BaseLimitInputBorder {
        id: priceFrame
        objectName: "priceFrame"
        width: 223
        enabled: isInstant
        title: translate ? translate.tr("id0816") : "Price"

        MarketRangeGroup {
            id: range
            objectName: "marketRangeGroup"
            bottomValue: positionModel.bottomMarketRange
            topValue: positionModel.topMarketRange
        }
    }
}
