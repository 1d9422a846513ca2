import QtQuick 2.15
import ZqComponent 1.0

// The message box: a title, a body that scrolls past 150 pixels and one button. Every way out
// closes it.
BaseFormMessage {
    id: messageBox

    function closeForm() { formMessageBoxModel.CloseForm() }

    width: 480
    messageItem.height: column.height
    iconWarning.source: isShowIconError ? "qrc:/iconError.png" : "qrc:/iconWarning.png"

    onAcceptForm: closeForm()
    onRejectForm: closeForm()

    Column {
        id: column
        parent: messageItem
        width: parent.width
        spacing: 8

        Text {
            id: title
            objectName: "title"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            color: messageBox.black
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartBoldLabel) : 13
            font.family: fontModel ? fontModel.GetFamily(FontModel.FontStandartBoldLabel) : ""
            font.bold: fontModel ? fontModel.IsBold(FontModel.FontStandartBoldLabel) : true
            text: titleForm
        }

        // Measures the body at full width, so the scroll bar's room depends on nothing it changes.
        Text {
            id: measure
            visible: false
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            font: body.font
            text: messageBody
        }

        ScrollArea {
            id: scroll
            objectName: "scroll"
            width: parent.width
            height: Math.min(measure.height, 150)
            frame: false
            contentHeight: body.height

            Text {
                id: body
                objectName: "body"
                width: scroll.width - (measure.height > 150 ? 20 : 0)
                wrapMode: Text.WordWrap
                textFormat: Text.RichText
                color: messageBox.black
                font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartLabel) : 13
                font.family: fontModel ? fontModel.GetFamily(FontModel.FontStandartLabel) : ""
                font.bold: fontModel ? fontModel.IsBold(FontModel.FontStandartLabel) : false
                text: messageBody
                onLinkActivated: function(link) { formMessageBoxModel.OpenLink(link) }

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    cursorShape: body.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }
    }

    IconTextButton {
        objectName: "button"
        parent: footerContainer
        width: 98
        height: 23
        anchors.right: parent.right
        text: buttonText
        onClicked: messageBox.closeForm()
    }
}
