import QtQuick 2.15
import ZqComponent 1.0

// The market range in points, within its bounds; an empty field becomes 0.
TextFieldDescriptionWarning {
    id: range

    property int bottomValue: 0
    property int topValue: 100
    readonly property int value: text.length > 0 ? parseInt(text) : 0

    width: 65
    inputWidth: 65
    text: "0"
    validator: IntValidator { bottom: range.bottomValue; top: range.topValue }
    onEditingFinished: if (text.length === 0) text = "0"
    input.onActiveFocusChanged: if (!input.activeFocus && text.length === 0) text = "0"
}
