import QtQuick 2.15
import ZqComponent 1.0

// A framed one-line field of the settings forms, with an optional validator.
FocusScope {
    id: field

    property alias text: input.text
    property alias validator: input.validator
    property alias input: input
    property alias horizontalAlignment: input.horizontalAlignment
    property int fontSizeText: fontModel ? fontModel.GetSize(FontModel.FontStandartTextInput) : 12
    property string fontFamily: fontModel ? fontModel.GetFamily(FontModel.FontStandartTextInput) : ""

    signal accepted()
    signal editingFinished()

    width: 100
    height: 21
    opacity: enabled ? 1.0 : 0.5

    Rectangle {
        anchors.fill: parent
        color: "white"
        border.color: field.activeFocus ? "#5b8fd1" : "#a6a6a6"
    }

    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        verticalAlignment: TextInput.AlignVCenter
        focus: true
        clip: true
        selectByMouse: true
        color: field.enabled ? "black" : "gray"
        font.pixelSize: field.fontSizeText
        font.family: field.fontFamily
        onAccepted: field.accepted()
        onEditingFinished: field.editingFinished()
    }

    FocusFrame {
        control: input
    }
}
