import QtQuick 2.15
import ZqComponent 1.0

// The statement the server wrote, which the viewer draws over the statement area.
StandartBaseForm {
    id: form

    width: 1024
    height: 683
    color: "transparent"

    onRejectForm: formReportModel.CloseForm()

    ReportToolBar {
        id: toolBar
        parent: form.bodyContainer
        supportWidth: 240
    }
    Rectangle {
        parent: form.bodyContainer
        anchors.top: toolBar.bottom
        width: parent.width
        height: form.height - toolBar.height - 13
        color: "#ededed"

        ReportFileLink {
            id: fileLink
            y: 16
            x: 16
            width: parent.width - 32
        }
        Item {
            objectName: "statementArea"
            anchors.top: fileLink.bottom
            anchors.topMargin: 8
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            x: 8
            width: parent.width - 16
        }
    }
}
