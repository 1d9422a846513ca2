import QtQuick 2.15
import ZqComponent 1.0

// The position's take-profit and stop-loss: none, or a money amount not below its minimum.
Rectangle {
    id: form

    readonly property bool busy: limitModel.status === FormLimit.Process
    readonly property bool inputsCorrect: form.limitCorrect(profitInput) && form.limitCorrect(lossInput)
    readonly property bool changeEnabled: inputsCorrect && !busy

    function text(key, english) { return translate ? translate.tr(key) : english }
    function limitCorrect(input) { return !input.isLimitSet || (input.isValidInput && !input.isBad) }
    function change() {
        if (!changeButton.visible || !form.changeEnabled || !positionModel)
            return
        positionModel.isWithoutProfitLimit = !profitInput.isLimitSet
        positionModel.profitLimit = conversionModel.ToSystemDouble(profitInput.value)
        positionModel.isWithoutLossLimit = !lossInput.isLimitSet
        positionModel.lossLimit = conversionModel.ToSystemDouble(lossInput.value)
        limitModel.ChangeLimitClicked()
    }
    function cancel() {
        if (cancelButton.visible && cancelButton.enabled)
            limitModel.CloseForm()
    }

    width: 574
    height: 368
    color: "#ededed"
    focus: true

    Keys.onReturnPressed: form.change()
    Keys.onEnterPressed: form.change()
    Keys.onEscapePressed: form.cancel()

    Connections {
        target: baseFormModel
        function onAcceptShortcut() { form.change() }
        function onRejectShortcut() { form.cancel() }
    }
    Component.onCompleted: {
        if (!positionModel)
            return
        profitInput.load(positionModel.isWithoutProfitLimit, positionModel.profitLimit)
        lossInput.load(positionModel.isWithoutLossLimit, positionModel.lossLimit)
        // The minimums of the position as it is now.
        positionModel.lotValue = 0
    }

    Grid {
        id: rows
        x: 16
        y: 16
        columns: 2
        columnSpacing: 10
        rowSpacing: 12

        Text {
            width: 217
            horizontalAlignment: Text.AlignRight
            color: "#1a1a1a"
            text: form.text("id0902", "Change the trade limits") + ":"
        }
        Text {
            objectName: "currentPosition"
            font.bold: true
            color: "#1a1a1a"
            text: currentPosition
        }
        Text {
            width: 217
            horizontalAlignment: Text.AlignRight
            color: "#1a1a1a"
            text: positionDescriptionModel ? positionDescriptionModel.plLabel : ""
        }
        Text {
            objectName: "plValue"
            font.bold: true
            textFormat: Text.RichText
            text: positionDescriptionModel ? positionDescriptionModel.plValue : ""
        }
        Text {
            width: 217
            horizontalAlignment: Text.AlignRight
            color: "#1a1a1a"
            text: form.text("id0904", "Take profit") + ":"
        }
        BaseLimitInput {
            id: profitInput
            objectName: "profitInput"
            width: 220
            enabled: !form.busy
            busy: form.busy
            noLimitText: form.text("id0906", "None")
            limitText: form.text("id0909", "Close the trade when the profit has reached") + ":"
            isWithoutLimit: positionModel ? positionModel.isWithoutProfitLimit : true
            minimum: positionModel ? positionModel.minProfitLimit : 0
            maximum: positionModel ? positionModel.maxProfitLimit : topValue
            onOpenTradingRules: limitModel.OpenTradingRules()
        }
        Text {
            width: 217
            horizontalAlignment: Text.AlignRight
            color: "#1a1a1a"
            text: form.text("id0905", "Stop loss") + ":"
        }
        BaseLimitInput {
            id: lossInput
            objectName: "lossInput"
            width: 220
            enabled: !form.busy
            busy: form.busy
            noLimitText: form.text("id0907", "Don\u2019t set")
            limitText: form.text("id0908", "Close the trade when the loss has reached") + ":"
            isWithoutLimit: positionModel ? positionModel.isWithoutLossLimit : true
            minimum: positionModel ? positionModel.minLossLimit : 0
            maximum: positionModel ? positionModel.maxLossLimit : topValue
            onOpenTradingRules: limitModel.OpenTradingRules()
        }
    }

    Item {
        objectName: "footer"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 44

        IconTextButton {
            id: cancelButton
            objectName: "cancelButton"
            x: 10
            width: 75
            height: 23
            anchors.verticalCenter: parent.verticalCenter
            text: form.text("id0001", "Cancel")
            onClicked: form.cancel()
        }
        IconTextButton {
            id: changeButton
            objectName: "changeButton"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 295
            height: 23
            visible: !form.busy
            enabled: form.changeEnabled
            text: form.text("id0910", "Change limits and close window")
            onClicked: form.change()
        }
        WaitingProcessElement {
            objectName: "waitingLabel"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 295
            visible: form.busy
            text: form.text("id0911", "Changing limits")
        }
    }
}
