import QtQuick 2.15
import ZqComponent 1.0

// A notice whose address can be selected and copied: the title, the text, the address and the
// Copy and Close buttons; the accept and reject keys close it.
BaseFormMessage {
    id: notice

    function closeForm() { formAddressNoticeModel.CloseForm() }

    width: 450
    messageItem.height: Math.max(column.height, messageItem.minHeight)

    onAcceptForm: closeForm()
    onRejectForm: closeForm()

    Column {
        id: column
        parent: notice.messageItem
        width: parent.width
        spacing: 10

        Text {
            objectName: "title"
            width: parent.width
            wrapMode: Text.WordWrap
            color: notice.black
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontMainMessageTitleLabel) : 14
            font.bold: true
            text: messageTitle
        }

        Text {
            objectName: "message"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: notice.black
            text: message
        }

        TextEdit {
            objectName: "address"
            width: parent.width
            readOnly: true
            selectByMouse: true
            selectByKeyboard: true
            activeFocusOnPress: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.WrapAnywhere
            color: notice.black
            selectionColor: "#3d7bd9"
            selectedTextColor: "white"
            text: address
        }
    }

    Row {
        parent: notice.footerContainer
        height: 23
        spacing: 8
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter

        IconTextButton {
            objectName: "copy"
            width: 98
            height: 23
            text: "Copy"
            onClicked: formAddressNoticeModel.CopyAddress()
        }

        IconTextButton {
            objectName: "close"
            // Holds the keyboard focus as the box opens: Enter or Space closes it.
            Component.onCompleted: forceActiveFocus()
            width: 98
            height: 23
            text: "Close"
            onClicked: notice.closeForm()
        }
    }
}
