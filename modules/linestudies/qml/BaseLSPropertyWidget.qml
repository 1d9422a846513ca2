import QtQuick 2.15
import ZqComponent 1.0

// The colour form of a drawing object: a caption, the kind's own rows and Remove, Save and
// Cancel. After the first press only the pressed button stays enabled.
StandartBaseForm {
    id: lsForm

    property alias deleteButton: deleteButton
    property alias saveButton: saveButton
    property alias cancalButton: cancelButton
    property alias middleItem: middle
    property alias caption: captionText.text

    signal deleteButtonClicked()
    signal saveButtonClicked()
    signal closeButtonClicked()

    width: 320
    topMargin: 18
    bottomMargin: 24
    height: column.height + footerContainer.height + topMargin + bottomMargin
    state: "Normal"

    Column {
        id: column
        parent: lsForm.bodyContainerWidthMargin
        width: parent.width

        Text {
            id: captionText
            width: parent.width
            height: 36
            color: lsForm.black
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartBoldLabel) : 13
            font.family: fontModel ? fontModel.GetFamily(FontModel.FontStandartBoldLabel) : ""
            font.bold: fontModel ? fontModel.IsBold(FontModel.FontStandartBoldLabel) : true
        }

        Item {
            id: middle
            width: parent.width
        }
    }

    Item {
        parent: lsForm.footerContainer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 23

        IconTextButton {
            id: deleteButton
            objectName: "deleteButton"
            width: 71
            height: 23
            anchors.left: parent.left
            text: translate ? translate.tr("ls0002") : ""
            onClicked: {
                // A line without a series cannot be removed from here.
                if (!basePropertyLSWidgetModel.canDelete)
                    return
                lsForm.state = "DeleteProcess"
                lsForm.deleteButtonClicked()
            }
        }

        IconTextButton {
            id: saveButton
            objectName: "saveButton"
            width: 87
            height: 23
            anchors.right: cancelButton.left
            anchors.rightMargin: 8
            text: translate ? translate.tr("ls0001") : ""
            onClicked: {
                lsForm.state = "SaveProcess"
                lsForm.saveButtonClicked()
            }
        }

        IconTextButton {
            id: cancelButton
            objectName: "cancelButton"
            width: 67
            height: 23
            anchors.right: parent.right
            text: translate ? translate.tr("ls0003") : ""
            onClicked: {
                lsForm.state = "CloseFormProcess"
                lsForm.closeButtonClicked()
                basePropertyLSWidgetModel.Cancel()
            }
        }
    }

    states: [
        State {
            name: "Normal"
            PropertyChanges { target: middle; enabled: true }
            PropertyChanges { target: deleteButton; enabled: basePropertyLSWidgetModel.canDelete }
            PropertyChanges { target: saveButton; enabled: true }
            PropertyChanges { target: cancelButton; enabled: true }
        },
        State {
            name: "DeleteProcess"
            PropertyChanges { target: middle; enabled: false }
            PropertyChanges { target: deleteButton; enabled: true }
            PropertyChanges { target: saveButton; enabled: false }
            PropertyChanges { target: cancelButton; enabled: false }
        },
        State {
            name: "SaveProcess"
            PropertyChanges { target: middle; enabled: false }
            PropertyChanges { target: deleteButton; enabled: false }
            PropertyChanges { target: saveButton; enabled: true }
            PropertyChanges { target: cancelButton; enabled: false }
        },
        State {
            name: "CloseFormProcess"
            PropertyChanges { target: middle; enabled: false }
            PropertyChanges { target: deleteButton; enabled: false }
            PropertyChanges { target: saveButton; enabled: false }
            PropertyChanges { target: cancelButton; enabled: true }
        }
    ]
}
