import QtQuick 2.15
import ZqComponent 1.0

// A message of the dealer: its title and the text, scrolling past 250 pixels.
StandartBaseForm {
    id: form

    function closeForm() { formDealerMessageModel.CloseForm() }

    width: 500
    height: itemTitle.height + scroll.height + footerContainer.height + topMargin + bottomMargin
    title: translate ? translate.tr("id1291") : "Message"

    onAcceptForm: closeForm()
    onRejectForm: closeForm()

    ScrollArea {
        id: scroll
        objectName: "scroll"
        parent: form.bodyContainerWidthMargin
        width: parent.width
        height: Math.min(body.height, 250)
        frame: false
        contentHeight: body.height

        QmlTextEdit {
            id: body
            objectName: "body"
            width: scroll.width - 12
            textFormat: QmlTextEdit.RichText
            textBackground: "#ededed"
            heightAutoAdjust: true
            text: "<br>" + dealerMessage + "<br>"
            onIsMouseOverLinkChanged: QmlCursor.ChangeCursor(isMouseOverLink ? "PointingHandCursor" : "ArrowCursor")
        }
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
