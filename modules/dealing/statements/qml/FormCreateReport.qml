import QtQuick 2.15
import QtQuick.Controls 2.15
import ZqComponent 1.0

// The statement request: the period, the sort order and the create button.
StandartBaseForm {
    id: form

    property bool processing: createReportModel.status === FormCreateReport.Process

    function create() {
        var types = [FormCreateReport.ReportForToday, FormCreateReport.ReportForLastTwoDays,
                     FormCreateReport.ReportForThisWeek, FormCreateReport.ReportForThisMonth,
                     FormCreateReport.ReportForCustomPeriod]
        var buttons = [today, lastTwoDays, thisWeek, thisMonth, startingFrom]
        for (var i = 0; i < buttons.length; ++i)
            if (buttons[i].checked)
                createReportModel.reportPeriodType = types[i]
        createReportModel.transactionSortOrder = byType.checked ? FormCreateReport.SortByCurrency
                                                                : FormCreateReport.SortByTime
        if (startingFrom.checked) {
            createReportModel.periodStartDate = fromEditor.date
            createReportModel.periodStopDate = toEditor.date
        }
        createReportModel.CreateReportClicked()
    }

    width: 400
    height: column.height + 44 + 2 * 20
    onAcceptForm: if (!processing) create()
    onRejectForm: createReportModel.CancelClicked()

    Column {
        id: column
        parent: form.bodyContainerWidthMargin
        width: parent.width
        spacing: 10

        Text {
            objectName: "account"
            color: form.black
            text: (translate ? translate.tr("id0466") : "Account number") + ": " + currentUserAccount
        }
        Rectangle {
            width: parent.width
            height: 168
            color: "#ededed"
            border.color: "#c0c0c0"

            Text {
                x: 8
                y: 4
                text: (translate ? translate.tr("id0453") : "Report period") + ":"
            }
            ButtonGroup { id: periods }
            Column {
                x: 8
                y: 20
                RadioButton { id: today; objectName: "today"; height: 22; checked: true; ButtonGroup.group: periods
                    text: translate ? translate.tr("id0454") : "today" }
                RadioButton { id: lastTwoDays; objectName: "lastTwoDays"; height: 22; ButtonGroup.group: periods
                    text: translate ? translate.tr("id0455") : "last two days" }
                RadioButton { id: thisWeek; objectName: "thisWeek"; height: 22; ButtonGroup.group: periods
                    text: translate ? translate.tr("id0456") : "this week" }
                RadioButton { id: thisMonth; objectName: "thisMonth"; height: 22; ButtonGroup.group: periods
                    text: translate ? translate.tr("id0457") : "this month" }
                RadioButton { id: startingFrom; objectName: "startingFrom"; height: 22; ButtonGroup.group: periods
                    text: translate ? translate.tr("id0458") : "starting from" }
                Row {
                    spacing: 6
                    leftPadding: 24
                    Text { opacity: startingFrom.checked ? 1.0 : 0.5; anchors.verticalCenter: parent.verticalCenter
                        text: (translate ? translate.tr("id0463") : "from") + ": " }
                    DateEditor { id: fromEditor; objectName: "fromEditor"; enabledEditor: startingFrom.checked
                        date: createReportModel.periodStartDate }
                    Text { opacity: startingFrom.checked ? 1.0 : 0.5; anchors.verticalCenter: parent.verticalCenter
                        text: (translate ? translate.tr("id0464") : "to") + ": " }
                    DateEditor { id: toEditor; objectName: "toEditor"; enabledEditor: startingFrom.checked
                        date: createReportModel.periodStopDate }
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 70
            color: "#ededed"
            border.color: "#c0c0c0"

            Text {
                x: 8
                y: 4
                text: (translate ? translate.tr("id0459") : "Sort data") + ": "
            }
            ButtonGroup { id: sorting }
            Column {
                x: 8
                y: 20
                RadioButton { id: byTime; objectName: "byTime"; height: 22; checked: true; ButtonGroup.group: sorting
                    text: translate ? translate.tr("id0460") : "Only by time" }
                RadioButton { id: byType; objectName: "byType"; height: 22; ButtonGroup.group: sorting
                    text: translate ? translate.tr("id0461") : "By time and type" }
            }
        }
    }
    Item {
        parent: form.footerContainer
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        height: 31

        IconTextButton {
            id: cancelButton
            objectName: "cancel"
            width: 98
            height: 23
            anchors.verticalCenter: parent.verticalCenter
            text: translate ? translate.tr("id0001") : "Cancel"
            onClicked: createReportModel.CancelClicked()
        }
        IconTextButton {
            objectName: "create"
            visible: !form.processing
            anchors.left: cancelButton.right
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: 23
            text: translate ? translate.tr("id0462") : "Form the report"
            onClicked: form.create()
        }
        Row {
            objectName: "waiting"
            visible: form.processing
            anchors.left: cancelButton.right
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            BusyIndicator { width: 20; height: 20; running: form.processing }
            Text { anchors.verticalCenter: parent.verticalCenter
                text: translate ? translate.tr("id0465") : "Creation of report" }
        }
    }
}
