import QtQuick 2.15
import QtQuick.Controls 2.15
import ZqComponent 1.0

// Deal at the actual price or within a market range.
Column {
    id: group

    property alias bottomValue: rangeInput.bottomValue
    property alias topValue: rangeInput.topValue
    readonly property bool isActualPrice: actual.checked
    readonly property int marketRange: rangeInput.value
    readonly property bool isValidInput: rangeInput.isValidInput

    function load(actualPrice, range) {
        actual.checked = actualPrice
        ranged.checked = !actualPrice
        rangeInput.text = String(range)
    }

    spacing: 4

    RadioButton {
        id: actual
        objectName: "actualPrice"
        checked: true
        text: translate ? translate.tr("id0817") : "Trade at the actual price"
        ToolTip.visible: hovered
        ToolTip.text: translate ? translate.tr("id0821") : ""
    }
    RadioButton {
        id: ranged
        objectName: "marketRange"
        text: translate ? translate.tr("id0818") : "Market range"
        ToolTip.visible: hovered
        ToolTip.text: translate ? translate.tr("id0822") : ""
    }
    Row {
        spacing: 4
        enabled: ranged.checked

        IconTextButton {
            objectName: "minus"
            width: 22
            height: 22
            text: "-"
            onClicked: if (rangeInput.value > rangeInput.bottomValue) rangeInput.text = String(rangeInput.value - 1)
        }
        MarketRangeInput {
            id: rangeInput
            objectName: "rangeInput"
        }
        IconTextButton {
            objectName: "plus"
            width: 22
            height: 22
            text: "+"
            onClicked: if (rangeInput.value < rangeInput.topValue) rangeInput.text = String(rangeInput.value + 1)
        }
    }
}
