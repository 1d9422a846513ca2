import QtQuick 2.15
import ZqComponent 1.0

// The direction-and-size frame and the limits row of a making form; editable only while the
// form is idle.
Column {
    id: template

    property var model
    default property alias content: options.content
    property alias limitsRow: limitsWidget
    property bool limitsEnabled: true
    property bool acceptCondition: true
    readonly property bool areLimitsOptionsCorrect: limitsWidget.areLimitsOptionsCorrect

    // Hands the choices to the position model and starts the deal.
    function doDealAction() {
        if (!acceptCondition)
            return
        var range = limitsWidget.marketRangeGroup
        positionModel.isActualPrice = range.isActualPrice
        positionModel.marketRange = range.marketRange
        var tp = limitsWidget.takeProfitInput
        positionModel.isWithoutProfitLimit = !tp.isLimitSet
        positionModel.profitLimit = Math.round(tp.money(tp.value) * 100) / 100
        var sl = limitsWidget.stopLossInput
        positionModel.isWithoutLossLimit = !sl.isLimitSet
        positionModel.lossLimit = Math.round(sl.money(sl.value) * 100) / 100
        model.DoDealActionClicked()
    }

    enabled: model && model.status === BaseDealForm.Wait
    spacing: 8

    DealOptionsBorder {
        id: options
        objectName: "options"
        width: template.width
    }
    DealLimitsWidget {
        id: limitsWidget
        objectName: "limits"
        model: template.model
        enabled: template.limitsEnabled
    }
}
