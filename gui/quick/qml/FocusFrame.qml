import QtQuick 2.15

// The keyboard focus of a control as Qt's own styles draw it: a frame in the highlight colour
// round the item it is placed in (the control, or the part of it that shows the focus) while
// `control` has the active focus.
Rectangle {
    property Item control: parent

    objectName: "focusFrame"
    visible: control !== null && control.activeFocus
    anchors.fill: parent
    anchors.margins: -2
    z: 100
    radius: 3
    color: "transparent"
    border.width: 2
    border.color: "#3874d8"
}
