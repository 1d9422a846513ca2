import QtQuick 2.15
import ZqComponent 1.0

// A number or the recommendation of the news footer.
Text {
    color: "#2a2a2a"
    font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartBoldLabel) : 12
    font.family: fontModel ? fontModel.GetFamily(FontModel.FontStandartBoldLabel) : ""
    font.bold: fontModel ? fontModel.IsBold(FontModel.FontStandartBoldLabel) : true
}
