import QtQuick 2.15
import ZqComponent 1.0

// A success: the text alone, without icon or title, at most 150 pixels before it scrolls; a link
// opens in the system's browser.
StandartBaseForm {
    id: form

    function closeForm() { formMessageModel.CloseForm() }

    width: 350
    height: scroll.height + footerContainer.height + topMargin + bottomMargin

    onAcceptForm: closeForm()
    onRejectForm: closeForm()

    ScrollArea {
        id: scroll
        objectName: "scroll"
        parent: form.bodyContainerWidthMargin
        width: parent.width
        height: Math.min(body.height, 150)
        frame: false
        contentHeight: body.height

        QmlTextEdit {
            id: body
            objectName: "body"
            width: scroll.width - 12
            textFormat: QmlTextEdit.RichText
            textBackground: "#ededed"
            heightAutoAdjust: true
            text: message
            onIsMouseOverLinkChanged: QmlCursor.ChangeCursor(isMouseOverLink ? "PointingHandCursor" : "ArrowCursor")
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
