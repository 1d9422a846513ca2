import QtQuick 2.15
import ZqComponent 1.0

// Why the level cannot change; the only button closes the form.
BaseFormMessage {
    width: 480
    messageItem.height: Math.max(messageItem.minHeight, messageText.height)

    onAcceptForm: formLevelErrorDialogModel.CloseForm()
    onRejectForm: formLevelErrorDialogModel.CloseForm()

    Text {
        id: messageText
        objectName: "message"
        parent: messageItem
        width: parent.width
        wrapMode: Text.WordWrap
        textFormat: Text.RichText
        color: messageItem.black
        text: message
        font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontWarningLabel) : 13
        font.family: fontModel ? fontModel.GetFamily(FontModel.FontWarningLabel) : ""
    }

    Item {
        parent: footerContainer
        width: parent.width
        height: 23

        IconTextButton {
            objectName: "close"
            anchors.right: parent.right
            width: 85
            height: 23
            text: translate ? translate.tr("ma0603") : ""
            onClicked: formLevelErrorDialogModel.CloseForm()
        }
    }
}
