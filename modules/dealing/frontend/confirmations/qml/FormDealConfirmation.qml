import QtQuick 2.15
import ZqComponent 1.0

// What the executed deal did: its description, limits, commission, payback and price.
StandartBaseForm {
    id: form

    function closeForm() { DealConfirmationModel.CloseForm() }

    width: 461
    height: column.height + footerContainer.height + topMargin + bottomMargin

    onAcceptForm: closeForm()
    onRejectForm: closeForm()

    Column {
        id: column
        parent: form.bodyContainerWidthMargin
        width: parent.width
        spacing: 6

        Text {
            objectName: "resultTitle"
            color: form.black
            font.bold: true
            text: transactionResultTitleText
        }
        Text {
            objectName: "resultValue"
            width: parent.width
            wrapMode: Text.WordWrap
            color: form.black
            text: transactionResultValueText
        }
        ConfirmationRow {
            objectName: "partialResult"
            visible: havePartiallyResult === true
            title: partiallyResultTitleText
            value: partiallyResultValueText
        }
        ConfirmationRow {
            objectName: "takeProfit"
            title: takeProfitTitleText
            value: takeProfitValueText
        }
        ConfirmationRow {
            objectName: "stopLoss"
            title: stopLossTitleText
            value: stopLossValueText
        }
        ConfirmationRow {
            objectName: "commission"
            title: commissionTitleText
            value: commissionValueText
        }
        ConfirmationRow {
            objectName: "payback"
            visible: showPaybackCommission
            title: paybackTitleCommission
            value: returnCommissionValueText
            titleIsLink: true
            onTitleClicked: DealConfirmationModel.ShowReturnCommissionHelp()
        }
        ConfirmationRow {
            objectName: "price"
            visible: typeof isInstant !== "undefined" && isInstant === true
            title: priceTitleText
            value: priceValueText
        }
        MotivationBox {
            objectName: "motivationBox"
            width: parent.width
            visible: isMotivationResult
            message: mt4MotivationMessage
        }
    }

    IconTextButton {
        objectName: "closeButton"
        parent: form.footerContainer
        width: 84
        height: 23
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: translate ? translate.tr("id0005") : "Close"
        onClicked: form.closeForm()
    }
}
