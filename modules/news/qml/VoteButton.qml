import QtQuick 2.15
import ZqComponent 1.0

// A vote button of a headline row: a click toggles it and reports the vote.
IconTextCheckableButton {
    id: button

    property string side: "For"
    signal voted()

    width: 95
    height: 16
    leftNormal: "qrc:/leftButton" + side + "Normal.png"
    middleNormal: "qrc:/middleButton" + side + "Normal.png"
    rightNormal: "qrc:/rightButton" + side + "Normal.png"
    leftPressed: "qrc:/leftButton" + side + "Pressed.png"
    middlePressed: "qrc:/middleButton" + side + "Pressed.png"
    rightPressed: "qrc:/rightButton" + side + "Pressed.png"
    colorTextChecked: "white"
    toolTip: translate ? translate.tr("ne0014") : ""
    font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontNewsReduceLabel) : 10
    font.family: fontModel ? fontModel.GetFamily(FontModel.FontNewsReduceLabel) : ""
    font.bold: fontModel ? fontModel.IsBold(FontModel.FontNewsReduceLabel) : false

    onClicked: { checked = !checked; voted() }
    onDoubleClicked: { checked = !checked; voted() }
}
