import QtQuick 2.15
import ZqComponent 1.0

// A framed one-line input; `isValidInput` says whether the validator accepts the text as `validState`.
FocusScope {
    id: input

    property alias displayText: field.displayText
    property alias text: field.text
    property var validator: null
    property alias maximumLength: field.maximumLength
    property string textToolTip: ""
    property int fontSizeText: fontModel ? fontModel.GetSize(FontModel.FontStandartTextInput) : 12
    property string fontFamily: fontModel ? fontModel.GetFamily(FontModel.FontStandartTextInput) : ""
    property bool isBoldText: fontModel ? fontModel.IsBold(FontModel.FontStandartTextInput) : false
    property int rightTextAreaMargin: 5
    property string normalImage: "qrc:/market_range_nofocus.png"
    property string errorImage: "qrc:/market_range_error.png"
    property bool isWarningBackgraund: false
    property bool passwordMode: false
    property var validState: undefined
    readonly property bool isValidInput: validator === null || validator === undefined
        || validator.state === undefined || validState === undefined || validator.state === validState
    property alias borderImage: frame

    signal keyReleased()
    signal lostFocus()

    width: 100
    height: 21
    // Tab reaches the field.
    activeFocusOnTab: enabled && visible

    BorderImage {
        id: frame
        anchors.fill: parent
        border { left: 4; top: 4; right: 4; bottom: 4 }
        source: input.isWarningBackgraund && input.enabled ? input.errorImage : input.normalImage
    }

    TextInput {
        id: field
        anchors.left: parent.left
        anchors.leftMargin: 5
        anchors.right: parent.right
        anchors.rightMargin: input.rightTextAreaMargin
        anchors.verticalCenter: parent.verticalCenter
        focus: true
        clip: true
        validator: input.validator
        enabled: input.enabled
        echoMode: input.passwordMode ? TextInput.Password : TextInput.Normal
        color: input.enabled ? "#1a1a1a" : "#8a8a8a"
        cursorVisible: input.enabled && activeFocus
        selectByMouse: true
        font.pixelSize: input.fontSizeText
        font.family: input.fontFamily
        font.bold: input.isBoldText
        Keys.onReleased: input.keyReleased()
        onActiveFocusChanged: if (!activeFocus) input.lostFocus()
    }

    FocusFrame {
        control: field
    }
}
