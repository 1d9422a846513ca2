import QtQuick 2.15
import QtQuick.Controls 2.15

// No limit or a limit in dollars, with the minimum under the field; a limit below the minimum or
// above the maximum (the amount whose order price would reach zero) is bad: the line then names
// the allowed range and points at the trading regulations.
Column {
    id: limit

    property string noLimitText: ""
    property string limitText: ""
    property double minimum: 0
    property double maximum: topValue
    readonly property double topValue: 100000000.0
    property bool isWithoutLimit: true
    property alias value: valueField.text
    property bool busy: false
    readonly property bool isLimitSet: limitChoice.checked
    readonly property bool isValidInput: valueField.isValidInput
    property bool isBad: false

    signal openTradingRules()

    function money(text) { return conversionModel ? conversionModel.ToDouble(text) : Number(text) }
    function checkBad() {
        var cents = Math.round(money(valueField.text) * 100)
        isBad = limitChoice.checked && (!valueField.isValidInput || cents < Math.round(minimum * 100)
            || cents > Math.round(Math.min(maximum, topValue) * 100))
    }
    function amountText(amount) {
        return conversionModel ? conversionModel.ToSystemString(amount, 2, false, true) : amount.toFixed(2)
    }
    function load(withoutLimit, amount) {
        noLimitChoice.checked = withoutLimit
        limitChoice.checked = !withoutLimit
        valueField.text = conversionModel ? conversionModel.ToSystemUngroupedString(amount, 2) : amount.toFixed(2)
        checkBad()
    }

    spacing: 4
    onMinimumChanged: if (!busy) checkBad()
    onMaximumChanged: if (!busy) checkBad()

    RadioButton {
        id: noLimitChoice
        width: limit.width
        contentItem: Text {
            leftPadding: noLimitChoice.indicator.width + noLimitChoice.spacing
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: noLimitChoice.enabled ? "#1a1a1a" : "#a9a9a9"
            text: noLimitChoice.text
        }
        objectName: "noLimit"
        checked: limit.isWithoutLimit
        text: limit.noLimitText
        onToggled: limit.checkBad()
    }
    RadioButton {
        id: limitChoice
        width: limit.width
        contentItem: Text {
            leftPadding: limitChoice.indicator.width + limitChoice.spacing
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: limitChoice.enabled ? "#1a1a1a" : "#a9a9a9"
            text: limitChoice.text
        }
        objectName: "setLimit"
        checked: !limit.isWithoutLimit
        text: limit.limitText
        onToggled: limit.checkBad()
    }
    Row {
        spacing: 4

        TextFieldDescriptionWarning {
            id: valueField
            objectName: "limitValue"
            width: 150
            inputWidth: 100
            currency: "USD"
            enabled: limitChoice.checked
            isBad: limit.isBad && limitChoice.checked
            text: "0"
            validator: DoubleValidator {
                bottom: 0.0
                top: 100000000.0
                decimals: 2
                notation: DoubleValidator.StandardNotation
            }
            onEditingFinished: if (text.length === 0) text = "0"
            onTextChanged: limit.checkBad()
            input.onActiveFocusChanged: if (!input.activeFocus && text.length === 0) text = "0"
        }
    }
    Text {
        objectName: "minimum"
        width: limit.width
        wrapMode: Text.WordWrap
        textFormat: Text.StyledText
        color: "#656565"
        linkColor: "#2a528c"
        font.pixelSize: 11
        text: (translate ? translate.tr("id0239") : "from") + " " + limit.minimum.toFixed(2)
            + (limit.isBad && valueField.enabled ? " " + (translate ? translate.tr("id0464") : "to") + " "
                + limit.amountText(Math.min(limit.maximum, limit.topValue)) : "")
            + (limit.isBad && valueField.enabled ? " (<a href=\"rules\">" + (translate ? translate.tr("id0237") : "See")
                + " " + (translate ? translate.tr("id0238") : "Trading regulations") + "</a>)" : "")
        onLinkActivated: limit.openTradingRules()
    }
}
