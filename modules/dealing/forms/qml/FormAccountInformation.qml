import QtQuick 2.15
import QtQuick.Controls 2.15
import ZqComponent 1.0

// The account's money figures, two columns with a tool tip per row.
StandartBaseForm {
    id: form

    width: 450
    height: column.height + footerContainer.height + topMargin + bottomMargin
    onAcceptForm: formAccountInformationModel.CloseForm()
    onRejectForm: formAccountInformationModel.CloseForm()

    Column {
        id: column
        parent: form.bodyContainerWidthMargin
        width: parent.width
        spacing: 8

        Text {
            color: form.black
            font.bold: true
            text: translate ? translate.tr("id1401") : "Account Info"
        }
        Rectangle {
            width: parent.width
            height: 31 + list.height + 2
            border.color: "#9e9e9e"
            color: "white"

            Row {
                id: header
                x: 1
                y: 1
                height: 31
                Repeater {
                    model: [ "id1413", "id1414" ]
                    Rectangle {
                        width: index === 0 ? form.width - 2 * form.marginContainer - 2 - 121 - 1 : 121
                        height: 31
                        border.color: "#e2e2e2"
                        Text {
                            x: 6
                            anchors.verticalCenter: parent.verticalCenter
                            opacity: 0.7
                            color: form.black
                            text: translate ? translate.tr(modelData) : modelData
                        }
                    }
                }
            }
            ListView {
                id: list
                objectName: "rows"
                x: 1
                y: 32
                width: parent.width - 2
                height: 20 * count
                interactive: false
                model: listModelAccountInformation
                delegate: Row {
                    height: 20
                    Rectangle {
                        width: list.width - 121 - 1
                        height: 20
                        border.color: "#e2e2e2"
                        Text {
                            x: 6
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.RichText
                            color: form.black
                            text: modelData.nameParameter
                        }
                        MouseArea { id: nameHover; anchors.fill: parent; hoverEnabled: true }
                        ToolTip.visible: nameHover.containsMouse
                        ToolTip.text: modelData.toolTip
                    }
                    Rectangle {
                        width: 121
                        height: 20
                        border.color: "#e2e2e2"
                        Text {
                            objectName: "value"
                            anchors.right: parent.right
                            anchors.rightMargin: 6
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.RichText
                            color: form.black
                            text: modelData.valueParameter
                        }
                        MouseArea { id: valueHover; anchors.fill: parent; hoverEnabled: true }
                        ToolTip.visible: valueHover.containsMouse
                        ToolTip.text: modelData.toolTip
                    }
                }
            }
        }
    }

    IconTextButton {
        objectName: "closeButton"
        parent: form.footerContainer
        width: 85
        height: 23
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        text: translate ? translate.tr("id0005") : "Close"
        onClicked: formAccountInformationModel.CloseForm()
    }
}
