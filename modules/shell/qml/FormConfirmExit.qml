import QtQuick 2.15
import ZqComponent 1.0

// The exit confirmation: "Yes" exits, "No" and Escape stay.
BaseFormMessage {
    id: confirmation

    property bool emptyBody: description.length === 0 && supplementDescription.length === 0

    width: emptyBody ? 350 : 428
    messageItem.height: Math.max(messageItem.minHeight, column.height)

    onAcceptForm: formConfirmExitModel.ContinueWork()
    onRejectForm: formConfirmExitModel.Close()

    Column {
        id: column
        parent: messageItem
        width: parent.width
        spacing: 6

        Text {
            visible: !confirmation.emptyBody
            width: parent.width
            wrapMode: Text.WordWrap
            color: "#1a1a1a"
            text: translate ? translate.tr("ma0131") : ""
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartBoldLabel) : 13
            font.bold: true
        }

        Text {
            visible: description.length > 0
            width: parent.width
            wrapMode: Text.WordWrap
            color: "#1a1a1a"
            text: description
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontWarningLabel) : 13
        }

        Text {
            visible: supplementDescription.length > 0
            width: parent.width
            wrapMode: Text.WordWrap
            color: "#1a1a1a"
            text: supplementDescription
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontWarningLabel) : 13
        }

        Item {
            width: parent.width
            height: confirmation.emptyBody ? messageItem.minHeight : questionText.height

            Text {
                id: questionText
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                wrapMode: Text.WordWrap
                color: "#1a1a1a"
                text: question
                font.pixelSize: fontModel ? fontModel.GetSize(
                    confirmation.emptyBody ? FontModel.FontStandartBoldLabel : FontModel.FontWarningLabel) : 13
                font.bold: confirmation.emptyBody
            }
        }
    }

    Row {
        parent: footerContainer
        height: 23
        anchors.right: parent.right
        spacing: 10

        IconTextButton {
            objectName: "yes"
            width: 100
            height: 23
            text: translate ? translate.tr("ma0133") : ""
            onClicked: formConfirmExitModel.ContinueWork()
        }

        IconTextButton {
            objectName: "no"
            width: 100
            height: 23
            text: translate ? translate.tr("ma0134") : ""
            onClicked: formConfirmExitModel.Close()
        }
    }
}
