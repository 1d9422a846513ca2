import QtQuick 2.15

// A labelled period row.
Row {
    id: row

    property string labelKey: ""
    property alias text: spin.text
    property alias valid: spin.valid
    property alias spinFocus: spin.focus

    spacing: 9
    height: 22

    RowLabel {
        text: translate.tr(row.labelKey) + ":"
    }

    IndicatorsSpinBox {
        id: spin
        objectName: row.objectName + "Spin"
    }
}
