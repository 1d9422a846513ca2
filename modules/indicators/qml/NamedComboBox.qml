import QtQuick 2.15
import ZqComponent 1.0

// A labelled colour row on the palette.
Row {
    id: row

    property string labelKey: ""
    property alias index: combo.indexSelected

    spacing: 9
    height: 22

    RowLabel {
        text: translate.tr(row.labelKey) + ":"
    }

    QmlIconComboBox {
        id: combo
        objectName: row.objectName + "Combo"
        width: 138
        height: 22
        model: comboBoxModel
    }
}
