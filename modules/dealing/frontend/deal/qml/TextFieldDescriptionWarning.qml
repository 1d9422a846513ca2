import QtQuick 2.15
import ZqComponent 1.0

// A number field with an optional currency label, a warning background and a wrapping warning
// line whose link shows only while the field is enabled and bad.
Item {
    id: field

    property alias text: input.text
    property alias input: input
    property alias validator: input.validator
    property int inputWidth: 126
    property string currency: ""
    property bool isBad: false
    property string warningText: ""
    property string linkText: ""
    readonly property bool isValidInput: input.acceptableInput

    signal linkActivated()
    signal editingFinished()
    signal textEdited()

    function selectValueInput() {
        input.forceActiveFocus()
        input.selectAll()
    }

    width: 175
    height: frame.height + (warning.visible ? warning.height + 4 : 0)

    Rectangle {
        id: frame
        width: field.inputWidth
        height: 22
        color: field.isBad ? "#ffd6d6" : (field.enabled ? "white" : "#f0f0f0")
        border.color: input.activeFocus ? "#2a528c" : "#a9a9a9"

        TextInput {
            id: input
            objectName: "input"
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            verticalAlignment: TextInput.AlignVCenter
            selectByMouse: true
            clip: true
            validator: IntValidator { bottom: 0 }
            color: field.enabled ? "#1a1a1a" : "#a9a9a9"
            font.pixelSize: 12
            onEditingFinished: field.editingFinished()
            onTextEdited: field.textEdited()
        }
    }

    Text {
        objectName: "currency"
        anchors.left: frame.right
        anchors.leftMargin: 4
        anchors.verticalCenter: frame.verticalCenter
        visible: field.currency.length > 0
        color: "#656565"
        text: field.currency
    }

    Text {
        id: warning
        objectName: "warning"
        anchors.top: frame.bottom
        anchors.topMargin: 4
        width: field.width
        wrapMode: Text.WordWrap
        textFormat: Text.StyledText
        visible: text.length > 0
        color: "#cb2f2f"
        font.pixelSize: 11
        linkColor: "#2a528c"
        text: field.warningText + (field.linkText.length > 0 && field.enabled && field.isBad
            ? " (<a href=\"link\">" + field.linkText + "</a>)" : "")
        onLinkActivated: field.linkActivated()
    }
}
