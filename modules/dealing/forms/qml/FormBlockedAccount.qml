import QtQuick 2.15
import ZqComponent 1.0

// The blocked login: the notice, the client-support link and the server's message. Only the
// reject key and the button close it.
BaseFormMessage {
    id: form

    function closeForm() { formBlockedAccountModel.CloseForm() }

    width: 480
    messageItem.height: Math.max(column.height, messageItem.minHeight)

    onRejectForm: closeForm()

    Column {
        id: column
        parent: form.messageItem
        width: parent.width
        spacing: 6

        Text {
            objectName: "blocked"
            width: parent.width
            wrapMode: Text.WordWrap
            color: form.black
            font.bold: true
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartBoldLabel) : 13
            text: translate ? translate.tr("id1271") : "Your account has been blocked"
        }

        Row {
            Text {
                color: form.black
                text: (translate ? translate.tr("id1272") : "Please contact") + " "
            }
            Text {
                objectName: "supportLink"
                color: "#2a5db0"
                font.underline: true
                text: translate ? translate.tr("id1273") : "client support"
                MouseArea {
                    objectName: "supportArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: formBlockedAccountModel.OnSupportClicked()
                }
            }
            Text {
                color: form.black
                text: "."
            }
        }

        Text {
            color: form.black
            text: (translate ? translate.tr("id1274") : "Message") + ":"
        }

        ScrollArea {
            objectName: "serverMessage"
            width: parent.width
            height: 69
            contentHeight: serverText.height + 8

            Text {
                id: serverText
                x: 4
                y: 4
                width: parent.width - 8
                wrapMode: Text.WordWrap
                color: form.black
                text: messageBodyInformation
            }
        }
    }

    IconTextButton {
        objectName: "closeButton"
        // The first focus: the frame shows at opening, Space, Return and Enter press it.
        Component.onCompleted: forceActiveFocus()
        parent: form.footerContainer
        width: 98
        height: 23
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: translate ? translate.tr("id0005") : "Close"
        onClicked: form.closeForm()
    }
}
