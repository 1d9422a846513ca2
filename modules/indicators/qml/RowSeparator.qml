import QtQuick 2.15

// Divides the sections of a form.
Item {
    width: parent ? parent.width : 0
    height: 33

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 1
        color: "#bbbbbb"
    }
}
