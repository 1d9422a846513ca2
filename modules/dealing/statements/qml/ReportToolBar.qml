import QtQuick 2.15
import ZqComponent 1.0

// The viewer's tool bar: print, save, export, the browser and the support chat, over a dark line.
Item {
    id: toolBar

    property int supportWidth: 250

    width: parent ? parent.width : 1024
    height: 34

    IconTextButton {
        id: printButton
        objectName: "print"
        x: 8
        y: 33 - 7 - height
        width: 92
        height: 24
        text: translate ? translate.tr("id0525") : "Print..."
        onClicked: formReportModel.PrintHtmlReport()
    }
    IconTextButton {
        id: saveButton
        objectName: "save"
        anchors.left: printButton.right
        anchors.leftMargin: 3
        y: printButton.y
        width: 148
        height: 24
        text: translate ? translate.tr("id0524") : "Save to file..."
        onClicked: formReportModel.SaveHtmlReport()
    }
    IconTextButton {
        id: exportButton
        objectName: "export"
        anchors.left: saveButton.right
        anchors.leftMargin: 3
        y: printButton.y
        width: 178
        height: 24
        text: translate ? translate.tr("id0523") : "Export to Excel..."
        onClicked: formReportModel.ExcelExportReport()
    }
    IconTextButton {
        objectName: "openInBrowser"
        anchors.left: exportButton.right
        anchors.leftMargin: 3
        y: printButton.y
        width: 160
        height: 24
        enabled: reportFile.length > 0
        text: translate ? translate.tr("EX0514") : "Open in the browser"
        onClicked: formReportModel.OpenReport()
    }
    IconTextButton {
        objectName: "support"
        anchors.right: parent.right
        anchors.rightMargin: 8
        y: printButton.y
        width: toolBar.supportWidth
        height: 24
        text: translate ? translate.tr("id0520") : "Contact the support service"
        onClicked: formReportModel.OnlineSupportClicked()
    }
    Rectangle {
        y: 33
        width: parent.width
        height: 1
        color: "#696969"
    }
}
