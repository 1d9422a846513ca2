import QtQuick 2.15
import ZqComponent 1.0

// The stop-out warning: positions closed because the funds fell below the threshold, with the
// account's links, the operations report link and Close.
StandartBaseForm {
    id: form

    function closeForm() { stopOutFormModel.CloseForm() }
    function textOf(key, english) { return translate ? translate.tr(key) : english }

    width: 500
    height: itemTitle.height + body.height + footerContainer.height + topMargin + bottomMargin
    title: marginCallTitle
    onAcceptForm: closeForm()
    onRejectForm: closeForm()

    QmlTextEdit {
        id: body
        objectName: "message"
        parent: form.bodyContainerWidthMargin
        width: parent.width
        textFormat: QmlTextEdit.RichText
        textBackground: "#ededed"
        heightAutoAdjust: true
        text: marginCallMessage
        onIsMouseOverLinkChanged: QmlCursor.ChangeCursor(isMouseOverLink ? "PointingHandCursor" : "ArrowCursor")
    }

    Text {
        objectName: "reportLink"
        parent: form.footerContainer
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        color: "#2a528c"
        font.underline: true
        text: form.textOf("id1204", "See the detailed operations report")

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: QmlCursor.ChangeCursor("PointingHandCursor", parent)
            onExited: QmlCursor.ChangeCursor("ArrowCursor", parent)
            onClicked: stopOutFormModel.CreateReport()
        }
    }
    IconTextButton {
        objectName: "closeButton"
        parent: form.footerContainer
        width: 85
        height: 23
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: form.textOf("id0005", "Close")
        onClicked: form.closeForm()
    }
}
