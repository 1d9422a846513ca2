import QtQuick 2.15
import ZqComponent 1.0

// The protocol version and both server versions.
StandartBaseForm {
    id: form

    function closeForm() { formServerVersionInfoModel.CloseForm() }

    width: 400
    height: column.height + footerContainer.height + topMargin + bottomMargin

    onAcceptForm: closeForm()
    onRejectForm: closeForm()

    Column {
        id: column
        parent: form.bodyContainerWidthMargin
        width: parent.width
        spacing: 6

        Text {
            objectName: "protocol"
            color: form.black
            text: (translate ? translate.tr("id1302") : "Version of protocol") + ": " + versionProtocol
        }
        Text {
            objectName: "dataServer"
            color: form.black
            text: (translate ? translate.tr("id1303") : "Data server") + ": " + dataServer
        }
        Text {
            objectName: "dealerServer"
            color: form.black
            text: (translate ? translate.tr("id1304") : "Dealer server") + ": " + dealerServer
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
