import QtQuick 2.15
import QtQuick.Controls 2.15
import ZqComponent 1.0

// Fixed price or instant execution, and for instant execution how the price is accepted.
StandartBaseForm {
    id: form

    property bool processing: changeQuoteModeModel.status === BaseProcessForm.Process
    property int selectedIndex: comboBoxIndex
    readonly property int instantIndex: isEnabledQuoteRequest ? 1 : 0
    readonly property bool instantSelected: selectedIndex === instantIndex
    readonly property bool rangeAcceptable: !rangeGroup.enabled || actualPrice.checked || range.input.acceptableInput

    function start() {
        changeQuoteModeModel.StartProcess(selectedIndex, actualPrice.checked, conversionModel.ToInt(range.text))
    }

    width: 400
    height: column.height + footerContainer.height + topMargin + bottomMargin
    onAcceptForm: if (footer.canAct) start()
    onRejectForm: changeQuoteModeModel.CloseForm()

    Column {
        id: column
        parent: form.bodyContainerWidthMargin
        width: parent.width
        spacing: 4
        enabled: !form.processing

        ButtonGroup { id: types }
        RadioButton {
            objectName: "fixedPrice"
            height: 22
            visible: isEnabledQuoteRequest
            enabled: isEnabledQuoteRequest
            ButtonGroup.group: types
            checked: form.selectedIndex === 0 && isEnabledQuoteRequest
            text: translate ? translate.tr("id1163") : "Fixed Price"
            onClicked: form.selectedIndex = 0
        }
        RadioButton {
            objectName: "instant"
            height: 22
            ButtonGroup.group: types
            checked: form.selectedIndex === form.instantIndex
            text: translate ? translate.tr("id1162") : "Instant execution"
            onClicked: form.selectedIndex = form.instantIndex
        }
        Column {
            id: rangeGroup
            objectName: "rangeGroup"
            x: 25
            enabled: form.instantSelected
            opacity: enabled ? 1.0 : 0.5
            ButtonGroup { id: modes }
            RadioButton {
                id: actualPrice
                objectName: "actualPrice"
                height: 22
                ButtonGroup.group: modes
                checked: isInstantActualPrice
                text: translate ? translate.tr("id0817") : "Trade at the actual price"
                ToolTip.visible: hovered
                ToolTip.text: translate ? translate.tr("id0821") : ""
            }
            RadioButton {
                id: marketRange
                objectName: "marketRange"
                height: 22
                ButtonGroup.group: modes
                checked: !isInstantActualPrice
                text: translate ? translate.tr("id0818") : "Market range"
                ToolTip.visible: hovered
                ToolTip.text: translate ? translate.tr("id0822") : ""
            }
            Row {
                x: 17
                spacing: 4
                enabled: !actualPrice.checked
                Image {
                    objectName: "minus"
                    width: 20
                    height: 20
                    source: "qrc:/minus.png"
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (conversionModel.ToInt(range.text) > minInstantRange)
                                       range.text = conversionModel.ToInt(range.text) - 1
                    }
                }
                StandartTextField {
                    id: range
                    objectName: "range"
                    width: 65
                    height: 22
                    text: currentMarketRange
                    validator: IntValidator { bottom: minInstantRange; top: maxInstantRange }
                    onEditingFinished: if (text.length === 0) text = "0"
                }
                Image {
                    objectName: "plus"
                    width: 20
                    height: 20
                    source: "qrc:/plus.png"
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (conversionModel.ToInt(range.text) < maxInstantRange)
                                       range.text = conversionModel.ToInt(range.text) + 1
                    }
                }
            }
        }
    }

    AccountFormFooter {
        id: footer
        parent: form.footerContainer
        processing: form.processing
        actionEnabled: form.rangeAcceptable
        actionText: translate ? translate.tr("id1164") : "Changing dealing type"
        cancelText: translate ? translate.tr("id0001") : "Cancel"
        waitingText: translate ? translate.tr("id1165") : "Changing dealing type..."
        onAction: form.start()
        onCancel: changeQuoteModeModel.CloseForm()
    }
}
