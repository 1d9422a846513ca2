import QtQuick 2.15
import ZqComponent 1.0

// A framed one-line input; Return and Enter report `accepted`.
FocusScope {
    id: field

    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property alias input: input
    property bool passwordMode: false
    property string textToolTip: ""
    property int fontSizeText: fontModel ? fontModel.GetSize(FontModel.FontStandartTextInput) : 12
    property string fontFamily: fontModel ? fontModel.GetFamily(FontModel.FontStandartTextInput) : ""
    property bool isBoldText: fontModel ? fontModel.IsBold(FontModel.FontStandartTextInput) : false
    property int rightTextAreaMargin: 5

    signal accepted()
    signal textEdited()

    width: 100
    height: 21
    opacity: enabled ? 1.0 : 0.5

    Rectangle {
        anchors.fill: parent
        color: "white"
        radius: 2
        border.color: field.activeFocus ? "#5b8fd1" : "#a6a6a6"
    }

    TextInput {
        id: input
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 5
        anchors.rightMargin: field.rightTextAreaMargin
        anchors.verticalCenter: parent.verticalCenter
        focus: true
        clip: true
        selectByMouse: true
        echoMode: field.passwordMode ? TextInput.Password : TextInput.Normal
        color: field.enabled ? "black" : "gray"
        cursorVisible: field.enabled && field.activeFocus
        font.pixelSize: field.fontSizeText
        font.family: field.fontFamily
        font.bold: field.isBoldText
        onTextEdited: field.textEdited()
        Keys.onReturnPressed: field.accepted()
        Keys.onEnterPressed: field.accepted()
    }

    MouseArea {
        anchors.fill: parent
        enabled: field.enabled
        cursorShape: Qt.IBeamCursor
        onPressed: function(mouse) { input.forceActiveFocus(); mouse.accepted = false }
    }

    FocusFrame {
        control: input
    }
}
