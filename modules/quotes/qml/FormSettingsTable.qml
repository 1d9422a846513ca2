import QtQuick 2.15
import ZqComponent 1.0
import "quotes" as Quotes

// The quotes table's appearance and column settings; it edits the form's working copies.
StandartBaseForm {
    id: formSettings

    property int widthComboBox: 145
    property int widthButton: 50
    property int rowHeight: 24
    property int fontMinValue: 8
    property int fontMaxValue: 72

    function setTableFamily(family) {
        var table = settings.tableFont
        table.family = family
        settings.tableFont = table
        var description = settings.tableDescriptionFont
        description.family = family
        settings.tableDescriptionFont = description
    }
    function setTableSize(size) {
        var table = settings.tableFont
        table.pixelSize = size
        settings.tableFont = table
        var description = settings.tableDescriptionFont
        description.pixelSize = size
        settings.tableDescriptionFont = description
    }
    function setHeadingFamily(family) {
        var heading = settings.tableHeadingFont
        heading.family = family
        settings.tableHeadingFont = heading
    }
    function setHeadingSize(size) {
        var heading = settings.tableHeadingFont
        heading.pixelSize = size
        settings.tableHeadingFont = heading
    }

    width: 400
    height: 643
    title: translate.tr("ta0081")

    onRejectForm: formSettingsTable.CloseForm()

    Column {
        parent: formSettings.bodyContainerWidthMargin
        anchors.fill: parent
        spacing: 10

        Grid {
            columns: 4
            spacing: 6
            verticalItemAlignment: Grid.AlignVCenter

            SettingLabel { text: translate.tr("ta0085"); width: 110 }
            ButtonChangeColor {
                objectName: "backgroundColorButton"
                currentColor: settings.backgroundColor
                onClicked: settings.backgroundColor = formSettingsTable.SelectNewColor(settings.backgroundColor)
            }
            Item { width: 1; height: formSettings.rowHeight }
            Item { width: 1; height: formSettings.rowHeight }

            SettingLabel { text: translate.tr("ta0086"); width: 110 }
            QmlComboBox {
                objectName: "tableFontFamily"
                width: formSettings.widthComboBox
                height: formSettings.rowHeight
                model: comboBoxSystemFontsModel
                indexSelected: formSettingsTable.GetFontIndexByFamily(settings.tableFont.family)
                onIsIndexSelectedChanged: function(id) {
                    var family = formSettingsTable.GetFontFamilyByIndex(id)
                    if (id >= 0 && family !== settings.tableFont.family)
                        formSettings.setTableFamily(family)
                }
            }
            StandartSpinBox {
                objectName: "tableFontSize"
                minValue: formSettings.fontMinValue
                maxValue: formSettings.fontMaxValue
                value: settings.tableFont.pixelSize
                onValueEdited: function(size) { formSettings.setTableSize(size) }
            }
            ButtonChangeColor {
                objectName: "tableFontColorButton"
                currentColor: settings.tableFontColor
                onClicked: settings.tableFontColor = formSettingsTable.SelectNewColor(settings.tableFontColor)
            }

            SettingLabel { text: translate.tr("ta0087"); width: 110 }
            QmlComboBox {
                objectName: "headingFontFamily"
                width: formSettings.widthComboBox
                height: formSettings.rowHeight
                model: comboBoxSystemFontsModel
                indexSelected: formSettingsTable.GetFontIndexByFamily(settings.tableHeadingFont.family)
                onIsIndexSelectedChanged: function(id) {
                    var family = formSettingsTable.GetFontFamilyByIndex(id)
                    if (id >= 0 && family !== settings.tableHeadingFont.family)
                        formSettings.setHeadingFamily(family)
                }
            }
            StandartSpinBox {
                objectName: "headingFontSize"
                minValue: formSettings.fontMinValue
                maxValue: formSettings.fontMaxValue
                value: settings.tableHeadingFont.pixelSize
                onValueEdited: function(size) { formSettings.setHeadingSize(size) }
            }
            Item { width: 1; height: formSettings.rowHeight }
        }

        SettingsCheckBox {
            objectName: "showEmptyRow"
            text: translate.tr("ta0088")
            checked: settings.showEmptyRow
            onToggled: function(checked) { settings.showEmptyRow = checked }
        }

        SettingLabel {
            text: translate.tr("ta0089")
            font.bold: true
        }

        Grid {
            columns: 3
            spacing: 6
            verticalItemAlignment: Grid.AlignVCenter

            SettingLabel { text: translate.tr("ta0090"); width: 110 }
            Row {
                spacing: 4
                SettingLabel { text: translate.tr("ta0091") }
                ButtonChangeColor {
                    currentColor: settings.increaseBackgroundColor
                    onClicked: settings.increaseBackgroundColor
                        = formSettingsTable.SelectNewColor(settings.increaseBackgroundColor)
                }
            }
            Row {
                spacing: 4
                SettingLabel { text: translate.tr("ta0092") }
                ButtonChangeColor {
                    currentColor: settings.increaseForegroundColor
                    onClicked: settings.increaseForegroundColor
                        = formSettingsTable.SelectNewColor(settings.increaseForegroundColor)
                }
            }

            SettingLabel { text: translate.tr("ta0093"); width: 110 }
            Row {
                spacing: 4
                SettingLabel { text: translate.tr("ta0091") }
                ButtonChangeColor {
                    currentColor: settings.decreaseBackgroundColor
                    onClicked: settings.decreaseBackgroundColor
                        = formSettingsTable.SelectNewColor(settings.decreaseBackgroundColor)
                }
            }
            Row {
                spacing: 4
                SettingLabel { text: translate.tr("ta0092") }
                ButtonChangeColor {
                    currentColor: settings.decreaseForegroundColor
                    onClicked: settings.decreaseForegroundColor
                        = formSettingsTable.SelectNewColor(settings.decreaseForegroundColor)
                }
            }
        }

        SettingLabel {
            text: translate.tr("ta0094")
            font.bold: true
        }

        Quotes.StandartTable {
            width: parent.width
            height: 296
            titles: [translate.tr("ta0095"), translate.tr("ta0096")]
            model: signalizationModel
            delegate: Quotes.StandartTableRow {
                id: row

                required property int index
                required property string columnName
                required property bool canBeHidden
                required property bool isVisible
                required property bool hasSignalization
                required property int signalizationType

                rowIndex: index
                width: ListView.view.width

                SettingsCheckBox {
                    objectName: "visible" + row.index
                    x: 5
                    anchors.verticalCenter: parent.verticalCenter
                    text: translate.tr(row.columnName)
                    checked: row.isVisible
                    enabled: row.canBeHidden
                    onToggled: function(checked) { signalizationModel.SetIsVisible(row.index, checked) }
                }

                QmlComboBox {
                    objectName: "signal" + row.index
                    x: parent.width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: formSettings.widthComboBox
                    height: formSettings.rowHeight - 4
                    enabled: row.hasSignalization
                    model: comboBoxSignalingModel
                    Component.onCompleted: indexSelected = row.signalizationType
                    onIsIndexSelectedChanged: function(id) {
                        signalizationModel.SetSignalizationType(row.index, id)
                    }
                }
            }
        }

        SettingsCheckBox {
            objectName: "saveAsDefault"
            text: translate.tr("ta0082")
            checked: settings.saveAsDefaultSettings
            onToggled: function(checked) { settings.saveAsDefaultSettings = checked }
        }
    }

    Item {
        parent: formSettings.footerContainer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 23

        IconTextButton {
            objectName: "applyButton"
            anchors.left: parent.left
            anchors.right: cancel.left
            anchors.rightMargin: 10
            height: parent.height
            text: translate.tr("ta0083")
            onClicked: formSettingsTable.ApplyChanges()
        }

        IconTextButton {
            id: cancel
            objectName: "cancelButton"
            anchors.right: parent.right
            width: 98
            height: parent.height
            text: translate.tr("ta0084")
            onClicked: formSettingsTable.CloseForm()
        }
    }
}
