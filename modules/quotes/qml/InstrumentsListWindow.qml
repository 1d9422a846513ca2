import QtQuick 2.15
import ZqComponent 1.0

// Ticks several instruments to add to the quotes table at once.
StandartBaseForm {
    id: formList

    width: 430
    height: 309

    onAcceptForm: formInstrumentsList.Apply()
    onRejectForm: formInstrumentsList.CloseForm()

    Column {
        parent: formList.bodyContainerWidthMargin
        anchors.fill: parent
        spacing: 16

        Text {
            text: translate.tr("ta0061")
            font.bold: true
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartLabel) : 12
            font.family: fontModel ? fontModel.GetFamily(FontModel.FontStandartLabel) : ""
        }

        Text {
            text: translate.tr("ta0062")
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartLabel) : 12
            font.family: fontModel ? fontModel.GetFamily(FontModel.FontStandartLabel) : ""
        }

        Rectangle {
            width: parent.width
            height: 163
            border.color: "gray"
            border.width: 1

            ScrollArea {
                anchors.fill: parent
                anchors.margins: 1
                contentHeight: rows.height

                Column {
                    id: rows
                    Repeater {
                        objectName: "instrumentRows"
                        model: instrumentsListModel
                        delegate: Item {
                            required property int index
                            required property string aliasInstrument
                            required property bool isCheckedInstrument
                            width: 380
                            height: 20

                            SettingsCheckBox {
                                objectName: "instrument" + parent.index
                                anchors.verticalCenter: parent.verticalCenter
                                x: 4
                                text: parent.aliasInstrument
                                checked: parent.isCheckedInstrument
                                onToggled: function(checked) { instrumentsListModel.setChecked(parent.index, checked) }
                            }
                        }
                    }
                }
            }
        }
    }

    Item {
        parent: formList.footerContainer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 31

        IconTextButton {
            id: cancel
            objectName: "cancelButton"
            anchors.left: parent.left
            width: 98
            height: parent.height
            text: translate.tr("ta0064")
            onClicked: formInstrumentsList.CloseForm()
        }

        IconTextButton {
            objectName: "addButton"
            anchors.left: cancel.right
            anchors.leftMargin: 10
            anchors.right: parent.right
            height: parent.height
            text: translate.tr("ta0063")
            onClicked: formInstrumentsList.Apply()
        }
    }
}
