import QtQuick 2.15
import ZqComponent 1.0

// One tab of the change-position form: the lot row inside the deal template and, on the
// all-parameters tab, the direction buttons.
DealTemplate {
    id: tab

    property bool directions: false
    property string lotLabel: ""
    property var presets
    property var initialLot: 0
    property bool lotBad: false
    property string lotWarning: ""
    property bool shown: false
    readonly property alias lotText: lotRow.lotText
    readonly property bool lotValid: lotRow.lotValid

    signal lotWritten()

    function loadLot() { lotRow.lotText = conversionModel.ToSystemUngroupedString(initialLot) }

    model: dealModel
    acceptCondition: areLimitsOptionsCorrect && !lotBad && lotRow.lotValid

    Row {
        spacing: 10

        DealTypeButtonsGroup {
            objectName: "directions"
            visible: tab.directions
            width: 180
            model: dealModel
        }
        LotSelectionWidget {
            id: lotRow
            label: tab.lotLabel
            presets: tab.presets
            warningText: tab.lotWarning
            isBad: tab.lotBad
            onLotWritten: tab.lotWritten()
            onLotFinished: if (tab.shown) tab.lotWritten()
        }
    }
}
