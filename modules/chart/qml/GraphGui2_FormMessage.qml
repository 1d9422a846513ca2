import QtQuick 2.15
import ZqComponent 1.0

// The chart's error box: a title, a text, the link to the client support service and one
// button. Every way out closes it.
BaseFormMessage {
    id: messageForm

    function closeForm() { formMessageModel.CloseForm() }

    width: 480
    messageItem.height: column.height
    iconWarning.source: messageStatus === 2 ? "qrc:/iconError.png" : "qrc:/iconWarning.png"

    onAcceptForm: closeForm()
    onRejectForm: closeForm()

    Column {
        id: column
        parent: messageItem
        width: parent.width
        spacing: 8

        Text {
            objectName: "title"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            color: messageForm.black
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartBoldLabel) : 13
            font.family: fontModel ? fontModel.GetFamily(FontModel.FontStandartBoldLabel) : ""
            font.bold: fontModel ? fontModel.IsBold(FontModel.FontStandartBoldLabel) : true
            text: titleForm
        }

        Text {
            objectName: "body"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            color: messageForm.black
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartLabel) : 13
            font.family: fontModel ? fontModel.GetFamily(FontModel.FontStandartLabel) : ""
            font.bold: fontModel ? fontModel.IsBold(FontModel.FontStandartLabel) : false
            text: messageBody
            onLinkActivated: function(link) { formMessageModel.OpenLink(link) }
        }

        Text {
            id: support
            objectName: "support"
            visible: supportLink.length > 0
            width: parent.width
            textFormat: Text.RichText
            color: messageForm.gray
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartLabel) : 13
            font.family: fontModel ? fontModel.GetFamily(FontModel.FontStandartLabel) : ""
            text: "<a href=\"" + supportLink + "\">" + supportLabel + "</a>"
            onLinkActivated: function(link) { formMessageModel.OpenLink(link) }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: support.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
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
        onClicked: messageForm.closeForm()
    }
}
