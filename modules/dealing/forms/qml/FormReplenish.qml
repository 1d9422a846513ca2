import QtQuick 2.15
import ZqComponent 1.0

// The amount added to a practice account, up to the ceiling.
StandartBaseForm {
    id: form

    property bool processing: formReplenishModel.status === FormReplenish.Process

    function replenish() { formReplenishModel.ReplenishMoneyClicked(amount.text) }

    width: 400
    height: column.height + footerContainer.height + topMargin + bottomMargin
    onAcceptForm: if (footer.canAct) replenish()
    onRejectForm: formReplenishModel.CloseForm()

    Column {
        id: column
        parent: form.bodyContainerWidthMargin
        width: parent.width
        spacing: 8

        Text {
            color: form.black
            text: translate ? translate.tr("id1353") : "Fund the demo account with:"
        }
        Row {
            spacing: 6
            Text { anchors.verticalCenter: parent.verticalCenter; color: form.black; text: "$" }
            StandartTextField {
                id: amount
                objectName: "amount"
                width: 150
                text: "0"
                focus: true
                enabled: !form.processing
                validator: IntValidator { bottom: 0; top: 1000000 }
            }
        }
        Text {
            objectName: "ceiling"
            color: form.gray
            text: (translate ? translate.tr("id1354") : "by the amount of, $") + " - "
                  + conversionModel.ToString(formReplenishModel.maximumReplenishMoney)
        }
    }

    AccountFormFooter {
        id: footer
        parent: form.footerContainer
        processing: form.processing
        actionEnabled: amount.text.length > 0
        actionText: translate ? translate.tr("id1352") : "Change deposit"
        cancelText: translate ? translate.tr("id0005") : "Close"
        waitingText: translate ? translate.tr("id1106") : "Changing account balance"
        onAction: form.replenish()
        onCancel: formReplenishModel.CloseForm()
    }
}
