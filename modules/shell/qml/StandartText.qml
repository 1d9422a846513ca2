import QtQuick 2.15
import ZqComponent 1.0

// A plain label in the standard label font.
Text {
    property string textToolTip: ""

    color: "#1a1a1a"
    font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartLabel) : 12
    font.family: fontModel ? fontModel.GetFamily(FontModel.FontStandartLabel) : ""
    font.bold: fontModel ? fontModel.IsBold(FontModel.FontStandartLabel) : false
}
