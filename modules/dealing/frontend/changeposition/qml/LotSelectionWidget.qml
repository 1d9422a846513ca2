import QtQuick 2.15
import ZqComponent 1.0

// The lot row of the change-position form: its label, the lot field and the quick selections.
Row {
    id: row

    property string label: ""
    property int labelWidth: 180
    property var presets
    property alias lotText: lotField.text
    readonly property alias lotValid: lotField.isValidInput
    property alias warningText: lotField.warningText
    property alias isBad: lotField.isBad

    signal lotWritten()
    signal lotFinished()

    spacing: 25

    Column {
        spacing: 4

        Text {
            visible: row.label.length > 0
            width: row.labelWidth
            wrapMode: Text.WordWrap
            color: "#1a1a1a"
            text: row.label
        }
        TextFieldDescriptionWarning {
            id: lotField
            objectName: "lotField"
            width: 188
            inputWidth: 150
            onTextEdited: row.lotWritten()
            onEditingFinished: {
                text = positionModel.RoundLotValue(text)
                row.lotFinished()
            }
        }
    }
    ListView {
        id: presetList
        objectName: "presets"
        width: 320
        height: 40
        orientation: ListView.Horizontal
        interactive: false
        model: row.presets
        // Wide spacing while every selection fits, narrow otherwise.
        property real itemsWidth: 0
        spacing: itemsWidth + 17 * Math.max(0, count - 1) <= width ? 17 : 3
        delegate: LotQuickSelectionWidget {
            objectName: "preset" + index
            Component.onCompleted: presetList.itemsWidth += width
            Component.onDestruction: presetList.itemsWidth -= width
            onSelected: function(lot) {
                lotField.text = conversionModel.ToSystemUngroupedString(conversionModel.ToLongLong(lot))
                row.lotWritten()
            }
        }
    }
}
