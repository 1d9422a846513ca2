import QtQuick 2.15
import ZqComponent 1.0

// The statement the terminal wrote: the account header, then the statement, which the dealing
// window's view draws over the statement area.
StandartBaseForm {
    id: form

    width: 1024
    height: 683
    color: "transparent"

    onRejectForm: formReportModel.CloseForm()

    ReportToolBar {
        id: toolBar
        parent: form.bodyContainer
        supportWidth: 250
    }
    Rectangle {
        id: body
        parent: form.bodyContainer
        anchors.top: toolBar.bottom
        width: parent.width
        height: form.height - toolBar.height - 13
        color: "#ededed"

        Column {
            id: header
            objectName: "header"
            y: 16
            width: parent.width
            spacing: 10

            RowHeaderItemReport {
                objectName: "account"
                caption: translate ? translate.tr("id0503") : "Account number"
                value: accountDescription
            }
            RowHeaderItemReport {
                objectName: "fullName"
                visible: isRealAccount
                caption: translate ? translate.tr("id0521") : "Name surname"
                value: fullNameAccount
            }
            RowHeaderItemReport {
                objectName: "email"
                visible: isRealAccount
                caption: translate ? translate.tr("id0522") : "E-mail"
                value: eMailAccount
            }
            RowHeaderItemReport {
                objectName: "reportType"
                caption: translate ? translate.tr("id0516") : "Type of Report"
                value: reportTypeTitle
            }
            RowHeaderItemReport {
                objectName: "beginDeposit"
                caption: translate ? translate.tr("id0506") : "Account balance at the beginning of period, $"
                value: conversionModel ? conversionModel.ToString(beginDateDeposit, 2, false) : ""
            }
            RowHeaderItemReport {
                objectName: "endDeposit"
                caption: translate ? translate.tr("id0507") : "Account balance at the end of period, $"
                value: conversionModel ? conversionModel.ToString(endDateDeposit, 2, false) : ""
            }
            RowHeaderItemReport {
                objectName: "incentives"
                visible: incentivesMoney.length > 0
                caption: translate ? translate.tr("id0527") : "&nbsp;&nbsp;&nbsp;&nbsp;including:<br>&nbsp;&nbsp;&nbsp;&nbsp;bonus funds, $"
                value: incentivesMoney
            }
        }
        Rectangle {
            id: line
            anchors.top: header.bottom
            anchors.topMargin: 19
            width: parent.width
            height: 1
            color: "#9e9e9e"
        }
        ReportFileLink {
            id: fileLink
            anchors.top: line.bottom
            anchors.topMargin: 16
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
    Rectangle {
        parent: form.bodyContainer
        anchors.top: body.bottom
        width: parent.width
        height: 1
        color: "#696969"
    }
}
