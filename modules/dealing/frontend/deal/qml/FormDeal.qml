import QtQuick 2.15
import ZqComponent 1.0

// The deal form: instrument, direction, lot, limits and market range, and the deal footer.
Rectangle {
    id: form

    readonly property bool lotIsBad: positionDescriptionModel ? !positionDescriptionModel.isLotValueCorrect : true
    readonly property bool dealEnabled: positionModel.isInstrumentReady && !lotIsBad && lotField.isValidInput
        && template.areLimitsOptionsCorrect && dealModel.dealDirection !== FormDeal.Unknown

    function absoluteLot() {
        var lot = positionModel.lotValue
        return lot < 0 ? -lot : lot
    }
    // The lot field's amount with the sign of the direction; nothing before the field shows the
    // model's lot.
    property bool ready: false
    function writeLot() {
        if (!ready)
            return
        var amount = conversionModel.ToLongLong(lotField.text)
        positionModel.lotValue = dealModel.dealDirection === FormDeal.Sell ? -amount : amount
    }
    // The field follows the model unless it already shows that amount (the user typing it).
    function showLot() {
        if (conversionModel.ToLongLong(lotField.text) !== absoluteLot())
            lotField.text = conversionModel.ToSystemUngroupedString(absoluteLot())
    }
    function doDealAction() {
        if (footer.dealButtonAvailable)
            template.doDealAction()
    }
    function cancel() {
        if (dealModel.isCancelEnabled)
            dealModel.CloseForm()
    }

    width: 786
    height: 457
    color: "#ededed"
    focus: true

    Keys.onReturnPressed: form.doDealAction()
    Keys.onEnterPressed: form.doDealAction()
    Keys.onEscapePressed: form.cancel()

    Connections {
        target: baseFormModel
        function onAcceptShortcut() { form.doDealAction() }
        function onRejectShortcut() { form.cancel() }
    }
    Connections {
        target: dealModel
        function onSelectLotValueInput() { lotField.selectValueInput() }
        function onDealDirectionChanged() { form.writeLot() }
    }
    Connections {
        target: positionModel
        function onLotValueChanged() { form.showLot() }
        function onPositionInstrumentChanged() { form.showLot() }
    }
    Component.onCompleted: {
        showLot()
        ready = true
    }

    Column {
        id: header
        objectName: "header"
        anchors.horizontalCenter: parent.horizontalCenter
        y: currentPosition.length > 0 ? 16 : 26
        spacing: 4

        Text {
            objectName: "currentPosition"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: currentPosition.length > 0
            font.bold: true
            color: "#1a1a1a"
            text: currentPosition
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: currentPosition.length > 0
            spacing: 4

            Text {
                color: "#1a1a1a"
                text: positionDescriptionModel ? positionDescriptionModel.plLabel : ""
            }
            Text {
                objectName: "plValue"
                font.bold: true
                textFormat: Text.RichText
                text: positionDescriptionModel ? positionDescriptionModel.plValue : ""
            }
        }
        Text {
            objectName: "selectParameters"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: currentPosition.length === 0
            color: "#1a1a1a"
            text: translate ? translate.tr("id0823") : "Select the trade parameters and close the trade."
        }
    }

    Rectangle {
        id: groupBox
        objectName: "groupBox"
        x: 10
        y: 60
        width: form.width - 20
        height: 328
        color: "#f5f5f5"
        border.color: "#c8c8c8"
        radius: 3

        DealTemplate {
            id: template
            objectName: "template"
            x: 10
            y: 10
            width: parent.width - 20
            model: dealModel
            limitsEnabled: dealModel.dealDirection !== FormDeal.Unknown
            acceptCondition: footer.dealButtonAvailable

            Row {
                spacing: 10

                DealTypeButtonsGroup {
                    objectName: "directions"
                    width: 180
                    model: dealModel
                }
                Column {
                    width: 190
                    spacing: 8

                    QmlComboBox {
                        id: instrumentBox
                        objectName: "instrumentBox"
                        width: 126
                        height: 22
                        model: comboBoxModel
                        indexSelected: comboBoxModel.GetDefaultCurrentItem()
                        onIsIndexSelectedChanged: function(id) {
                            comboBoxModel.SetDefaultCurrentItem(id)
                            form.writeLot()
                        }
                    }
                    TextFieldDescriptionWarning {
                        id: lotField
                        objectName: "lotField"
                        width: 175
                        inputWidth: 126
                        warningText: positionDescriptionModel ? positionDescriptionModel.incorrectLotValueWarning : ""
                        isBad: form.lotIsBad
                        onTextEdited: form.writeLot()
                        onEditingFinished: {
                            text = positionModel.RoundLotValue(text)
                            form.writeLot()
                        }
                    }
                }
                Column {
                    spacing: 4

                    ListView {
                        objectName: "instrumentQuickSelection"
                        width: 320
                        height: 32
                        orientation: ListView.Horizontal
                        spacing: 16
                        interactive: false
                        model: instrumentQuickSelectionModel
                        delegate: Text {
                            objectName: "instrument_" + title
                            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                            font.underline: true
                            color: "#2a528c"
                            text: title

                            MouseArea {
                                anchors.fill: parent
                                hoverEnabled: true
                                onEntered: QmlCursor.ChangeCursor("PointingHandCursor", parent)
                                onExited: QmlCursor.ChangeCursor("ArrowCursor", parent)
                                onClicked: {
                                    var id = comboBoxModel.GetIdByText(title)
                                    if (id >= 0) {
                                        instrumentBox.indexSelected = id
                                        comboBoxModel.SetDefaultCurrentItem(id)
                                        form.writeLot()
                                    }
                                }
                            }
                        }
                    }
                    ListView {
                        id: lotList
                        objectName: "lotQuickSelection"
                        width: 320
                        height: 40
                        orientation: ListView.Horizontal
                        spacing: contentWidth + 2 * 17 <= width ? 17 : 3
                        interactive: false
                        model: lotQuickSelectionModel
                        delegate: LotQuickSelectionWidget {
                            objectName: "lotItem" + index
                            listEnabled: lotList.enabled
                            onSelected: function(lot) {
                                lotField.text = conversionModel.ToSystemUngroupedString(conversionModel.ToLongLong(lot))
                                form.writeLot()
                            }
                        }
                    }
                }
            }
        }
    }

    Item {
        id: footerArea
        objectName: "footer"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 59

        DealFooter {
            id: footer
            objectName: "dealFooter"
            x: 10
            width: parent.width - 20
            height: 36
            model: dealModel
            buttonAnchors: "CancelDeal"
            spacing: 164
            dealEnabled: form.dealEnabled
            onDealClicked: template.doDealAction()
            onCancelClicked: form.cancel()
        }
        Text {
            objectName: "commission"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            font.pixelSize: 11
            color: "#656565"
            textFormat: Text.RichText
            visible: dealCommissionModel.isNeedShowCommission && positionModel.lotValue !== 0
            text: dealCommissionModel.commissionDescription
        }
    }
}
