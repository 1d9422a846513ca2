import QtQuick 2.15
import ZqComponent 1.0

// Why a feature cannot be switched on, one reason after another.
BaseFormMessage {
    id: form

    function closeForm() { formLevelErrorModel.CloseForm() }

    width: 590
    messageItem.height: Math.max(body.height, messageItem.minHeight)

    onAcceptForm: closeForm()
    onRejectForm: closeForm()

    Text {
        id: body
        objectName: "body"
        parent: form.messageItem
        width: parent.width
        wrapMode: Text.WordWrap
        textFormat: Text.RichText
        color: form.black
        text: message
    }

    IconTextButton {
        objectName: "closeButton"
        parent: form.footerContainer
        width: 98
        height: 23
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: translate ? translate.tr("id0005") : "Close"
        onClicked: form.closeForm()
    }
}
