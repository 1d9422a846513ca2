import QtQuick 2.15
import ZqComponent 1.0

// Asks whether to switch down and lose what the lower level does not support.
BaseFormMessage {
    id: confirmation
    width: 470
    messageItem.height: Math.max(messageItem.minHeight, column.height)

    onAcceptForm: formConfirmToLevelDownModel.ContinueSwitch()
    onRejectForm: formConfirmToLevelDownModel.Close()

    Column {
        id: column
        parent: messageItem
        width: parent.width
        spacing: 6

        Text {
            objectName: "message"
            width: parent.width
            wrapMode: Text.WordWrap
            color: messageItem.black
            text: message
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontWarningLabel) : 13
            font.family: fontModel ? fontModel.GetFamily(FontModel.FontWarningLabel) : ""
        }
    }

    Row {
        id: buttons
        parent: footerContainer
        width: parent.width
        height: 23
        spacing: 10

        IconTextButton {
            objectName: "approve"
            width: 315
            height: 23
            text: approveText
            onClicked: formConfirmToLevelDownModel.ContinueSwitch()
        }

        IconTextButton {
            objectName: "cancel"
            width: buttons.width - 315 - buttons.spacing
            height: 23
            text: cancelText
            onClicked: formConfirmToLevelDownModel.Close()
        }
    }
}
