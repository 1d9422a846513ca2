import QtQuick 2.15
import ZqComponent 1.0

// The message box with the warning icon: the title, the text in a framed scroll area (at most
// 225 pixels) and one Close button; every way out closes it.
BaseFormMessage {
    id: form

    function closeForm() { formMessageModel.CloseForm() }

    width: 470
    messageItem.height: Math.max(column.height, messageItem.minHeight)

    onAcceptForm: closeForm()
    onRejectForm: closeForm()

    Column {
        id: column
        parent: form.messageItem
        width: parent.width
        spacing: 8

        Text {
            objectName: "title"
            width: parent.width
            wrapMode: Text.WordWrap
            color: form.black
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartBoldLabel) : 13
            font.family: fontModel ? fontModel.GetFamily(FontModel.FontStandartBoldLabel) : ""
            font.bold: true
            text: messageTitle
        }

        ScrollArea {
            id: scroll
            objectName: "scroll"
            width: parent.width
            height: Math.min(body.height + 8, 225)
            contentHeight: body.height + 8

            QmlTextEdit {
                id: body
                objectName: "body"
                x: 4
                y: 4
                width: scroll.width - 20
                textFormat: QmlTextEdit.RichText
                heightAutoAdjust: true
                text: message
                onIsMouseOverLinkChanged: QmlCursor.ChangeCursor(isMouseOverLink ? "PointingHandCursor" : "ArrowCursor")
            }
        }
    }

    IconTextButton {
        objectName: "closeButton"
        // The first focus: the frame shows at opening, Space, Return and Enter press it.
        Component.onCompleted: forceActiveFocus()
        parent: form.footerContainer
        width: 85
        height: 23
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: translate ? translate.tr("id0005") : "Close"
        onClicked: form.closeForm()
    }
}
