import QtQuick 2.15
import ZqComponent 1.0

// The position's new take-profit and stop-loss.
StandartBaseForm {
    id: form

    function closeForm() { limitConfirmModel.CloseForm() }

    width: 400
    height: column.height + footerContainer.height + topMargin + bottomMargin

    onAcceptForm: closeForm()
    onRejectForm: closeForm()

    Column {
        id: column
        parent: form.bodyContainerWidthMargin
        width: parent.width
        spacing: 6

        Text {
            objectName: "title"
            color: form.black
            font.bold: true
            text: translate ? translate.tr("id1181") : "Order Have Been Updated!"
        }
        Text {
            objectName: "operation"
            width: parent.width
            wrapMode: Text.WordWrap
            color: form.black
            text: limitConfirmOperation
        }
        ConfirmationRow {
            objectName: "takeProfit"
            title: (translate ? translate.tr("id1186") : "Take profit, $") + ": "
            value: limitProfitConfirm
            valueFormat: Text.RichText
        }
        ConfirmationRow {
            objectName: "stopLoss"
            title: (translate ? translate.tr("id1187") : "Stop loss, $") + ":"
            value: limitLossConfirm
            valueFormat: Text.RichText
        }
    }

    IconTextButton {
        objectName: "closeButton"
        parent: form.footerContainer
        width: 85
        height: 23
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: translate ? translate.tr("id0005") : "Close"
        onClicked: form.closeForm()
    }
}
