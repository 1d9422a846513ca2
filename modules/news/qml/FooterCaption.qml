import QtQuick 2.15
import ZqComponent 1.0

// A caption of the news footer.
Text {
    color: "#2a2a2a"
    font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartLabel) : 12
    font.family: fontModel ? fontModel.GetFamily(FontModel.FontStandartLabel) : ""
    font.bold: fontModel ? fontModel.IsBold(FontModel.FontStandartLabel) : false
}
