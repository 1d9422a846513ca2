import QtQuick 2.15
import QtQuick.Controls 2.15
import ZqComponent 1.0

// The footer of the account service forms: the action button, or the waiting mark while a
// request is on its way, and the cancel button.
Item {
    id: footer

    property string actionText: ""
    property string cancelText: ""
    property string waitingText: ""
    property bool processing: false
    property bool actionEnabled: true
    property int cancelWidth: 85
    readonly property bool canAct: actionButton.visible && actionButton.enabled

    signal action()
    signal cancel()

    anchors.fill: parent
    anchors.leftMargin: 20
    anchors.rightMargin: 20

    IconTextButton {
        id: cancelButton
        objectName: "cancelButton"
        width: footer.cancelWidth
        height: 23
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: footer.cancelText
        onClicked: footer.cancel()
    }
    IconTextButton {
        id: actionButton
        objectName: "actionButton"
        visible: !footer.processing
        enabled: footer.actionEnabled
        opacity: enabled ? 1.0 : 0.5
        anchors.left: parent.left
        anchors.right: cancelButton.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        height: 23
        text: footer.actionText
        onClicked: if (enabled) footer.action()
    }
    Row {
        objectName: "waiting"
        visible: footer.processing
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Rectangle {
            width: 16
            height: 16
            radius: 8
            anchors.verticalCenter: parent.verticalCenter
            color: "transparent"
            border.color: "#2a528c"
            border.width: 3
            RotationAnimation on rotation {
                from: 0
                to: 360
                duration: 1200
                loops: Animation.Infinite
                running: footer.processing
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            color: "#1a1a1a"
            text: footer.waitingText
        }
    }
}
