import QtQuick 2.15
import ZqComponent 1.0

// A labelled colour choice.
Row {
    id: row

    property alias labelComboBox: label.text
    property alias indexSelected: combo.indexSelected
    property int widthLabel: 115

    width: 300
    height: 22
    spacing: 7

    Text {
        id: label
        width: row.widthLabel
        height: parent.height
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        color: "#1a1a1a"
        font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartLabel) : 12
        font.family: fontModel ? fontModel.GetFamily(FontModel.FontStandartLabel) : ""
    }

    QmlIconComboBox {
        id: combo
        objectName: "colorCombo"
        width: 138
        height: 22
        model: comboBoxModel
    }
}
