import QtQuick 2.15
import ZqComponent 1.0

// The right-aligned label in front of a form row's control.
Text {
    width: 113
    height: 22
    horizontalAlignment: Text.AlignRight
    verticalAlignment: Text.AlignVCenter
    color: "#1a1a1a"
    font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartLabel) : 12
    font.family: fontModel ? fontModel.GetFamily(FontModel.FontStandartLabel) : ""
}
