import QtQuick 2.15
import ZqComponent 1.0

// The frame of an indicator's property form: caption, a column of rows, Delete, Save and Cancel.
StandartBaseForm {
    id: form

    property string nameIndicator: ""
    property bool areOptionsCorrect: true
    property bool fieldsEnabled: form.state === "Normal"
    default property alias rows: column.data

    signal deleteButtonClicked()
    signal saveButtonClicked()
    signal closeButtonClicked()

    width: 320
    topMargin: 10
    bottomMargin: 19
    marginContainer: 0
    height: topMargin + caption.height + column.height + bottomMargin + footerContainer.height
    state: "Normal"
    states: [
        State { name: "Normal" },
        State { name: "DeleteProcess" },
        State { name: "SaveProcess" },
        State { name: "CloseFormProcess" }
    ]

    onRejectForm: basePropertyWidgetModel.Close()

    Item {
        id: caption
        parent: form.bodyContainer
        y: form.topMargin
        width: form.width
        height: 36

        Text {
            objectName: "caption"
            x: 19
            y: 10
            text: translate.tr("in0031").replace("%1", form.nameIndicator)
            color: form.black
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartBoldLabel) : 13
            font.family: fontModel ? fontModel.GetFamily(FontModel.FontStandartBoldLabel) : ""
            font.bold: true
        }
    }

    Column {
        id: column
        parent: form.bodyContainer
        anchors.top: caption.bottom
        x: 18
        width: form.width - 36
        spacing: 8
        enabled: form.fieldsEnabled
    }

    Item {
        parent: form.footerContainer
        anchors.fill: parent

        IconTextButton {
            objectName: "deleteButton"
            x: 18
            anchors.verticalCenter: parent.verticalCenter
            width: 71
            height: 23
            text: translate.tr("in0002")
            enabled: form.state === "Normal" || form.state === "DeleteProcess"
            onClicked: {
                form.state = "DeleteProcess"
                form.deleteButtonClicked()
            }
        }

        IconTextButton {
            objectName: "saveButton"
            anchors.right: cancel.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 87
            height: 23
            text: translate.tr("in0001")
            enabled: form.areOptionsCorrect && (form.state === "Normal" || form.state === "SaveProcess")
            onClicked: {
                form.state = "SaveProcess"
                form.saveButtonClicked()
            }
        }

        IconTextButton {
            id: cancel
            objectName: "cancelButton"
            anchors.right: parent.right
            anchors.rightMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            width: 67
            height: 23
            text: translate.tr("in0003")
            enabled: form.state === "Normal" || form.state === "CloseFormProcess"
            onClicked: {
                form.state = "CloseFormProcess"
                form.closeButtonClicked()
                basePropertyWidgetModel.Close()
            }
        }
    }
}
