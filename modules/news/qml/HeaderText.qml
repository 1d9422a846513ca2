import QtQuick 2.15
import ZqComponent 1.0

// A heading of the news table.
Text {
    y: 13
    clip: true
    opacity: 0.7
    color: "black"
    wrapMode: Text.WordWrap
    font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontHeaderTable) : 11
    font.family: fontModel ? fontModel.GetFamily(FontModel.FontHeaderTable) : ""
    font.bold: fontModel ? fontModel.IsBold(FontModel.FontHeaderTable) : false
}
