import QtQuick 2.15
import ZqComponent 1.0

// The current password, the new one and its repetition.
StandartBaseForm {
    id: form

    property bool processing: changePasswordModel.status === BaseProcessForm.Process

    function change() { changePasswordModel.ChangePasswordClicked(oldRow.text, newRow.text, confirmRow.text) }

    width: 414
    height: 173
    onAcceptForm: if (footer.canAct) change()
    onRejectForm: changePasswordModel.CloseForm()

    Column {
        parent: form.bodyContainerWidthMargin
        width: parent.width
        spacing: 8
        enabled: !form.processing

        PasswordRow {
            id: oldRow
            objectName: "oldPassword"
            label: (translate ? translate.tr("id0402") : "Current password") + ":"
            field.focus: true
            field.KeyNavigation.tab: newRow.field
            field.KeyNavigation.backtab: confirmRow.field
        }
        PasswordRow {
            id: newRow
            objectName: "newPassword"
            label: (translate ? translate.tr("id0403") : "New password") + ":"
            field.KeyNavigation.tab: confirmRow.field
            field.KeyNavigation.backtab: oldRow.field
        }
        PasswordRow {
            id: confirmRow
            objectName: "confirmPassword"
            label: (translate ? translate.tr("id0404") : "Re-enter new password") + ":"
            field.KeyNavigation.tab: oldRow.field
            field.KeyNavigation.backtab: newRow.field
        }
    }

    AccountFormFooter {
        id: footer
        parent: form.footerContainer
        processing: form.processing
        actionText: translate ? translate.tr("id0405") : "Change password"
        cancelText: translate ? translate.tr("id0001") : "Cancel"
        waitingText: translate ? translate.tr("id0401") : "Change Password"
        onAction: form.change()
        onCancel: changePasswordModel.CloseForm()
    }
}
