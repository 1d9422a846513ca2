import QtQuick 2.15

// One scroll button of the instrument bar: an arrow that is enabled or greyed.
Item {
    id: button

    property string imageEnabled: ""
    property string imageDisabled: ""
    property bool isEnabled: true

    signal clicked()
    signal pressed()
    signal exited()
    signal entered()

    width: 18
    height: 34

    Image {
        x: 5
        y: 13
        width: 12
        height: 9
        smooth: true
        source: button.isEnabled ? button.imageEnabled : button.imageDisabled

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onClicked: button.clicked()
            onPressed: button.pressed()
            onExited: button.exited()
            onEntered: button.entered()
        }
    }
}
