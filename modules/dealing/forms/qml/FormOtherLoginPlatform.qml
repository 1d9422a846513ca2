import QtQuick 2.15
import ZqComponent 1.0

// The account belongs to another platform: the server's text and its link.
DealingBaseLayout {
    id: form

    function closeForm() { formOtherLoginPlatformModel.CloseForm() }

    width: 486
    height: 185
    title: translate ? translate.tr("id0003") : "Attention"

    onRejectForm: closeForm()

    Row {
        parent: form.middleItem
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        Image {
            width: 52
            height: 44
            source: "qrc:/iconWarning.png"
            fillMode: Image.PreserveAspectFit
        }

        Column {
            width: parent.width - 52 - 16
            spacing: 8

            Text {
                objectName: "body"
                width: parent.width
                wrapMode: Text.WordWrap
                color: "#1a1a1a"
                text: bodyMessage
            }

            Text {
                objectName: "aboutLink"
                color: "#2a5db0"
                font.underline: true
                text: aboutMessage
                MouseArea {
                    objectName: "aboutArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: formOtherLoginPlatformModel.OnAboutTavrinClicked(aboutLink)
                }
            }
        }
    }

    IconTextButton {
        objectName: "closeButton"
        // The first focus: the frame shows at opening, Space, Return and Enter press it.
        Component.onCompleted: forceActiveFocus()
        parent: form.footerItem
        width: 98
        height: 32
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        text: translate ? translate.tr("id0005") : "Close"
        onClicked: form.closeForm()
    }
}
