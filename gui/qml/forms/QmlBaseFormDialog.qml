import QtQuick 2.15
import ZqComponent 1.0

// The confirmation: the keys only cancel; only the accept button accepts.
BaseFormMessage {
    id: confirmation

    function closeForm() { formDialogModel.CloseForm() }

    width: 350
    messageItem.height: Math.max(iconWarning.height, messageText.height)

    onAcceptForm: closeForm()
    onRejectForm: closeForm()

    Text {
        id: messageText
        parent: messageItem
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
        color: confirmation.black
        font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontWarningLabel) : 13
        font.family: fontModel ? fontModel.GetFamily(FontModel.FontWarningLabel) : ""
        font.bold: fontModel ? fontModel.IsBold(FontModel.FontWarningLabel) : false
        text: message
    }

    Row {
        parent: footerContainer
        height: 23
        anchors.right: parent.right
        spacing: 10

        IconTextButton {
            objectName: "accept"
            width: 100
            height: 23
            text: labelButtonAccept
            onClicked: formDialogModel.Apply()
        }

        IconTextButton {
            objectName: "reject"
            width: 100
            height: 23
            text: labelButtonReject
            onClicked: formDialogModel.CloseForm()
        }
    }
}
