import QtQuick 2.15
import ZqComponent 1.0

// A whole-number field between a minimum and a maximum, with up and down buttons. The owner
// writes an edited value back into `value`.
Item {
    id: spin

    property int minValue: 0
    property int maxValue: 100
    property int value: 0
    signal valueEdited(int value)

    width: 51 + 13
    height: 24

    function setValue(next) {
        if (next < spin.minValue || next > spin.maxValue || next === spin.value)
            return
        spin.valueEdited(next)
    }

    StandartTextField {
        id: field
        objectName: "spinField"
        width: 51
        height: 22
        anchors.verticalCenter: parent.verticalCenter
        text: spin.value
        validator: QmlIntValidator {
            bottom: spin.minValue
            top: spin.maxValue
        }
        onEditingFinished: {
            if (field.input.acceptableInput)
                spin.setValue(parseInt(field.text, 10))
            else
                field.input.text = spin.value
        }
    }

    Column {
        anchors.left: field.right
        anchors.verticalCenter: parent.verticalCenter

        SpinButton {
            objectName: "spinUp"
            normalImage: "qrc:/SpinBoxNormalTop.png"
            pressedImage: "qrc:/SpinBoxPressedTop.png"
            enabled: spin.value < spin.maxValue
            onClicked: spin.setValue(spin.value + 1)
        }

        SpinButton {
            objectName: "spinDown"
            normalImage: "qrc:/SpinBoxNormalBottom.png"
            pressedImage: "qrc:/SpinBoxPressedBottom.png"
            enabled: spin.value > spin.minValue
            onClicked: spin.setValue(spin.value - 1)
        }
    }
}
