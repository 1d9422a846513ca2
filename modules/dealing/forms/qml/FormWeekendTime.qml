import QtQuick 2.15
import ZqComponent 1.0

// The market is closed; where it may, the form offers the game mode or a practice account.
BaseFormMessage {
    id: form

    function closeForm() { formWeekendTimeModel.CloseForm() }

    width: 480
    messageItem.height: Math.max(body.height, messageItem.minHeight)

    onAcceptForm: canStartGameMode ? formWeekendTimeModel.StartWeekendGameMode() : closeForm()
    onRejectForm: closeForm()

    QmlTextEdit {
        id: body
        objectName: "body"
        parent: form.messageItem
        width: parent.width
        textFormat: QmlTextEdit.RichText
        textBackground: "#ededed"
        heightAutoAdjust: true
        text: message
        onIsMouseOverLinkChanged: QmlCursor.ChangeCursor(isMouseOverLink ? "PointingHandCursor" : "ArrowCursor")
    }

    IconTextButton {
        id: gameMode
        objectName: "gameModeButton"
        parent: form.footerContainer
        visible: canStartGameMode
        height: 23
        anchors.left: parent.left
        anchors.right: closeButton.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: isTemporaryAccount ? (translate ? translate.tr("id1342") : "Open practice account")
                                 : (translate ? translate.tr("id1341") : "Switch to GameMode")
        onClicked: formWeekendTimeModel.StartWeekendGameMode()
    }

    IconTextButton {
        id: closeButton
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
