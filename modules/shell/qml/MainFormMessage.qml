import QtQuick 2.15
import ZqComponent 1.0

// A notice with a title, a rich-text message and an optional support link.
BaseFormMessage {
    id: notice

    width: 450
    messageItem.height: column.height

    onAcceptForm: formMessageModel.CloseForm()
    onRejectForm: formMessageModel.CloseForm()

    Column {
        id: column
        parent: messageItem
        width: parent.width
        spacing: 10

        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            color: "#1a1a1a"
            text: messageTitle
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontMainMessageTitleLabel) : 14
            font.bold: true
        }

        Flickable {
            width: parent.width
            height: Math.min(body.height, 225)
            contentHeight: body.height
            clip: true

            Column {
                id: body
                width: parent.width - 20
                spacing: 6

                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    textFormat: Text.RichText
                    color: "#1a1a1a"
                    text: message
                    onLinkActivated: function(link) { formMessageModel.OnClickedUrl(link) }
                }

                TextLink {
                    visible: urlSupport.length > 0
                    text: textSupport
                    onClicked: formMessageModel.OnClickedUrl(urlSupport)
                }
            }
        }
    }

    Row {
        parent: footerContainer
        height: 23
        anchors.right: parent.right

        IconTextButton {
            objectName: "close"
            // Holds the keyboard focus as the box opens: Enter or Space closes it.
            Component.onCompleted: forceActiveFocus()
            width: 98
            height: 23
            text: translate ? translate.tr("ma0009") : ""
            onClicked: formMessageModel.CloseForm()
        }
    }
}
