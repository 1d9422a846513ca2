import QtQuick 2.15
import ZqComponent 1.0

// A yes/no question; Enter, Return and Escape all close it as declined.
BaseFormMessage {
    id: dialog

    width: 350
    messageItem.height: Math.max(messageItem.minHeight, questionText.height)

    onAcceptForm: formDialogtModel.Close()
    onRejectForm: formDialogtModel.Close()

    Text {
        id: questionText
        parent: messageItem
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        wrapMode: Text.WordWrap
        color: "#1a1a1a"
        text: question
        font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontWarningLabel) : 13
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
            text: textButtonAccept
            onClicked: formDialogtModel.ContinueWork()
        }
        IconTextButton {
            objectName: "reject"
            width: 100
            height: 23
            text: textButtonReject
            onClicked: formDialogtModel.Close()
        }
    }
}
