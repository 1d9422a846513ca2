import QtQuick 2.15
import ZqComponent 1.0

// A period field from 1 to 1000 with up and down buttons; valid only with digits inside the bounds.
Item {
    id: spin

    property alias text: field.text
    property bool valid: !enabled || field.input.acceptableInput
    property bool upEnabled: true
    property bool downEnabled: true

    width: 51 + 13
    height: 22

    function step(delta) {
        field.input.forceActiveFocus()
        var value = parseInt(field.text, 10)
        if (isNaN(value))
            return
        if (delta > 0 && value < 1000)
            field.text = value + 1
        else if (delta < 0 && value > 1)
            field.text = value - 1
    }

    function updateButtons() {
        var value = parseInt(field.text, 10)
        spin.downEnabled = !(value <= 1)
        spin.upEnabled = !(value > 1 && value >= 1000)
    }

    onFocusChanged: if (focus) field.input.forceActiveFocus()

    StandartTextField {
        id: field
        objectName: "spinField"
        width: 51
        height: 22
        validator: QmlIntValidator {
            bottom: 1
            top: 1000
        }
        onTextChanged: spin.updateButtons()
    }

    Column {
        anchors.left: field.right
        anchors.verticalCenter: parent.verticalCenter

        SpinButton {
            objectName: "spinUp"
            normalImage: "qrc:/SpinBoxNormalTop.png"
            pressedImage: "qrc:/SpinBoxPressedTop.png"
            enabled: spin.upEnabled
            onClicked: spin.step(1)
        }

        SpinButton {
            objectName: "spinDown"
            normalImage: "qrc:/SpinBoxNormalBottom.png"
            pressedImage: "qrc:/SpinBoxPressedBottom.png"
            enabled: spin.downEnabled
            onClicked: spin.step(-1)
        }
    }
}
