import QtQuick 2.15
import ZqComponent 1.0

// A label of the settings form, in the standard label font.
Text {
    height: 24
    verticalAlignment: Text.AlignVCenter
    color: "#1a1a1a"
    font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartLabel) : 12
    font.family: fontModel ? fontModel.GetFamily(FontModel.FontStandartLabel) : ""
}
