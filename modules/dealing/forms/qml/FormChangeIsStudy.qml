import QtQuick 2.15
import QtQuick.Controls 2.15
import ZqComponent 1.0

// Guidance by user levels, on or off.
StandartBaseForm {
    id: form

    property bool processing: changeIsStudyModel.status === BaseProcessForm.Process

    width: 375
    height: column.height + footerContainer.height + topMargin + bottomMargin
    onAcceptForm: if (footer.canAct) changeIsStudyModel.StartProcess()
    onRejectForm: changeIsStudyModel.CloseForm()

    Column {
        id: column
        parent: form.bodyContainerWidthMargin
        width: parent.width
        spacing: 8

        CheckBox {
            objectName: "isStudy"
            enabled: !form.processing
            checked: changeIsStudyModel.isStudy
            text: translate ? translate.tr("id1282") : "Activate support"
            onToggled: changeIsStudyModel.isStudy = checked
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            color: form.gray
            text: translate ? translate.tr("id1285") : ""
        }
    }

    AccountFormFooter {
        id: footer
        parent: form.footerContainer
        processing: form.processing
        actionText: translate ? translate.tr("id0006") : "Save and close"
        cancelText: translate ? translate.tr("id0001") : "Cancel"
        waitingText: translate ? translate.tr("id1283") : "Change support mode"
        onAction: changeIsStudyModel.StartProcess()
        onCancel: changeIsStudyModel.CloseForm()
    }
}
