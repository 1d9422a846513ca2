import QtQuick 2.15
import ZqComponent 1.0

// The balance a practice account is set to.
StandartBaseForm {
    id: form

    property bool processing: changeDepositModel.status === BaseProcessForm.Process

    function change() { changeDepositModel.StartProcess(conversionModel.ToInt(amount.text)) }

    width: 400
    height: column.height + footerContainer.height + topMargin + bottomMargin
    onAcceptForm: if (footer.canAct) change()
    onRejectForm: changeDepositModel.CloseForm()

    Column {
        id: column
        parent: form.bodyContainerWidthMargin
        width: parent.width
        spacing: 8
        enabled: !form.processing

        Text {
            color: form.black
            text: translate ? translate.tr("id1102") : "Set deposit volume"
        }
        Row {
            spacing: 6
            Text { anchors.verticalCenter: parent.verticalCenter; color: form.black; text: "$" }
            StandartTextField {
                id: amount
                objectName: "amount"
                width: 150
                text: "1000"
                focus: true
                validator: IntValidator { bottom: 0; top: 1000000 }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                color: form.gray
                text: "(" + (translate ? translate.tr("id1103") : "Recommended volume, $") + " - 1000)"
            }
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            color: form.gray
            text: translate ? translate.tr("id1105") : ""
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            color: form.gray
            text: translate ? translate.tr("id1108") : ""
        }
    }

    AccountFormFooter {
        id: footer
        parent: form.footerContainer
        processing: form.processing
        actionEnabled: amount.text.length > 0
        actionText: translate ? translate.tr("id1104") : "Change deposit"
        cancelText: translate ? translate.tr("id0001") : "Cancel"
        waitingText: translate ? translate.tr("id1106") : "Changing account balance"
        onAction: form.change()
        onCancel: changeDepositModel.CloseForm()
    }
}
