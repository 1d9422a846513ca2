import QtQuick 2.15
import ZqComponent 1.0

// The invitation to open a practice account. Only the link registers; the button and the keys
// go on without registering.
DealingBaseLayout {
    id: form

    function goOn() { formRequestRegistrationModel.ContinueWithoutRegistration() }

    width: 387
    height: 40 + body.height + 50
    title: translate ? translate.tr("id1291") : "Message"

    onAcceptForm: goOn()
    onRejectForm: goOn()

    Column {
        id: body
        parent: form.middleItem
        x: 16
        width: form.width - 32
        topPadding: 12

        Text {
            objectName: "header"
            width: parent.width
            wrapMode: Text.WordWrap
            color: "#1a1a1a"
            text: headerTitle
        }

        Item {
            width: parent.width
            height: 10
            visible: subHeaderTitle !== ""
        }

        Text {
            objectName: "subHeader"
            width: parent.width
            wrapMode: Text.WordWrap
            color: "#1a1a1a"
            visible: subHeaderTitle !== ""
            text: subHeaderTitle
        }

        Item {
            width: parent.width
            height: 57

            Row {
                objectName: "registerLink"
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                Image {
                    width: 23
                    height: 24
                    source: "qrc:/key.png"
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    color: "#2a5db0"
                    font.underline: true
                    text: linkTitle
                }
            }

            MouseArea {
                objectName: "registerArea"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: formRequestRegistrationModel.RegisterDemoAccount()
            }
        }
    }

    IconTextButton {
        objectName: "cancelButton"
        parent: form.footerItem
        width: 120
        height: 23
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        text: cancelButtonTitle
        onClicked: form.goOn()
    }
}
