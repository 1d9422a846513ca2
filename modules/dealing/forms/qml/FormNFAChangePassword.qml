import QtQuick 2.15
import ZqComponent 1.0

// The forced change of a default password: the new password twice and its strength.
StandartBaseForm {
    id: form

    property bool processing: nfaChangePasswordModel.status === FormNFAChangePassword.Process
    property int rate: rating("")

    // 0 weak, 1 medium, 2 strong.
    function rating(text) {
        var upper = 0, lower = 0, digits = 0, special = 0
        for (var i = 0; i < text.length; ++i) {
            var c = text.charAt(i)
            if (c >= "A" && c <= "Z") ++upper
            else if (c >= "a" && c <= "z") ++lower
            else if (c >= "0" && c <= "9") ++digits
            else if ("!@#$%^&*?_~".indexOf(c) >= 0) ++special
        }
        var score = text.length <= 4 ? 5 : (text.length <= 7 ? 10 : 25)
        if (lower > 0 && upper === 0) score += 10
        else if (lower > 0 && upper > 0) score += 20
        if (digits === 1) score += 10
        else if (digits >= 3) score += 20
        if (special === 1) score += 10
        else if (special > 1) score += 25
        var letters = upper + lower > 0
        if (digits > 0 && letters) score += 2
        if (digits > 0 && letters && special > 0) score += 3
        if (digits > 0 && upper > 0 && lower > 0 && special > 0) score += 5
        return score >= 50 ? 2 : (score >= 30 ? 1 : 0)
    }
    function change() { nfaChangePasswordModel.ChangePasswordClicked(newRow.text, confirmRow.text) }

    width: 420
    height: column.height + footerContainer.height + topMargin + bottomMargin
    onAcceptForm: if (footer.canAct) change()
    onRejectForm: nfaChangePasswordModel.CloseForm()

    Column {
        id: column
        parent: form.bodyContainerWidthMargin
        width: parent.width
        spacing: 8

        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            color: form.gray
            text: translate ? translate.tr("id1252") : "For your safety, please, change the default password."
        }
        PasswordRow {
            id: newRow
            objectName: "newPassword"
            enabled: !form.processing
            label: (translate ? translate.tr("id1253") : "New password") + ":"
            field.focus: true
            field.KeyNavigation.tab: confirmRow.field
            field.Keys.onReleased: form.rate = form.rating(newRow.text)
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            color: form.gray
            text: translate ? translate.tr("id1254") : ""
        }
        Item {
            width: parent.width
            height: 23
            Text {
                anchors.verticalCenter: parent.verticalCenter
                color: form.black
                text: (translate ? translate.tr("id1255") : "Liability") + ":"
            }
            Item {
                objectName: "meter"
                property int rate: form.rate
                anchors.right: parent.right
                width: 167
                height: 23
                Text {
                    objectName: "rateWord"
                    y: 0
                    x: form.rate * parent.width / 3 + (parent.width / 3 - width) / 2
                    color: "#656565"
                    font.pixelSize: 10
                    text: translate ? translate.tr(["id1261", "id1262", "id1263"][form.rate])
                                    : ["Low", "Medium", "High"][form.rate]
                }
                Image {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    source: ["qrc:/BadPasswordRate.png", "qrc:/MiddlePasswordRate.png",
                             "qrc:/GoodPasswordRate.png"][form.rate]
                }
            }
        }
        PasswordRow {
            id: confirmRow
            objectName: "confirmPassword"
            enabled: !form.processing
            label: (translate ? translate.tr("id1256") : "Re-enter new password") + ":"
            field.KeyNavigation.tab: newRow.field
        }
    }

    AccountFormFooter {
        id: footer
        parent: form.footerContainer
        processing: form.processing
        actionEnabled: newRow.text.length > 0 && confirmRow.text.length > 0
        actionText: translate ? translate.tr("id1257") : "Change password"
        cancelText: translate ? translate.tr("id0001") : "Cancel"
        waitingText: translate ? translate.tr("id1257") : "Change password"
        onAction: form.change()
        onCancel: nfaChangePasswordModel.CloseForm()
    }
}
