import QtQuick 2.15
import ZqComponent 1.0

// One tab of the change-position form: the deal template with a lot field, its presets and, on
// the all-parameters tab, the direction buttons.
DealTemplate {
    id: tab

    property bool directions: false
    property string lotLabel: ""
    property var presets
    property var initialLot: 0
    property bool lotBad: false
    property string lotWarning: ""
    property bool shown: false
    readonly property alias lotText: lotField.text
    readonly property bool lotValid: lotField.isValidInput

    signal lotWritten()

    function loadLot() { lotField.text = conversionModel.ToSystemUngroupedString(initialLot) }

    model: dealModel
    acceptCondition: areLimitsOptionsCorrect && !lotBad && lotField.isValidInput

    Row {
        spacing: 10

        DealTypeButtonsGroup {
            objectName: "directions"
            visible: tab.directions
            width: 180
            model: dealModel
        }
        Column {
            spacing: 4

            Text {
                visible: tab.lotLabel.length > 0
                color: "#1a1a1a"
                text: tab.lotLabel
            }
            TextFieldDescriptionWarning {
                id: lotField
                objectName: "lotField"
                width: 175
                inputWidth: 126
                warningText: tab.lotWarning
                isBad: tab.lotBad
                onTextEdited: tab.lotWritten()
                onEditingFinished: {
                    text = positionModel.RoundLotValue(text)
                    if (tab.shown)
                        tab.lotWritten()
                }
            }
        }
        ListView {
            objectName: "presets"
            width: 320
            height: 40
            orientation: ListView.Horizontal
            spacing: 17
            interactive: false
            model: tab.presets
            delegate: LotQuickSelectionWidget {
                objectName: "preset" + index
                onSelected: function(lot) {
                    lotField.text = conversionModel.ToSystemUngroupedString(conversionModel.ToLongLong(lot))
                    tab.lotWritten()
                }
            }
        }
    }
}
