import QtQuick 2.15
import ZqComponent 1.0

// The question asked when the recorded game is over: restart the quotes or leave game mode.
BaseFormMessage {
    id: form

    width: 450
    title: titleForm
    messageItem.height: Math.max(iconWarning.height, scroll.height)
    iconWarning.source: isShowIconError ? "qrc:/iconError.png" : "qrc:/iconWarning.png"

    onAcceptForm: formRestartQuotesRequestModel.Restart()
    onRejectForm: formRestartQuotesRequestModel.LogOffGameMode()

    // Measures the text at full width, so the scroll bar's room depends on nothing it changes.
    Text {
        id: measure
        visible: false
        width: scroll.width
        wrapMode: Text.WordWrap
        textFormat: Text.RichText
        font: body.font
        text: messageBody
    }

    ScrollArea {
        id: scroll
        parent: messageItem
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
            color: form.black
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontSemiboldStandartLabel) : 13
            font.family: fontModel ? fontModel.GetFamily(FontModel.FontSemiboldStandartLabel) : ""
            font.bold: fontModel ? fontModel.IsBold(FontModel.FontSemiboldStandartLabel) : false
            text: messageBody
            onLinkActivated: function(link) { formRestartQuotesRequestModel.OpenLink(link) }
        }
    }

    Row {
        parent: footerContainer
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 23
        spacing: 10

        IconTextButton {
            objectName: "logOffButton"
            width: parent.width - restartButton.width - parent.spacing
            height: parent.height
            text: buttonTextLogOffGameMode
            onClicked: formRestartQuotesRequestModel.LogOffGameMode()
        }

        IconTextButton {
            id: restartButton
            objectName: "restartButton"
            width: 120
            height: parent.height
            text: buttonTextRestart
            onClicked: formRestartQuotesRequestModel.Restart()
        }
    }
}
