import QtQuick 2.15
import ZqComponent 1.0

// The exit offer to a temporary account; Return, Enter and Escape all stay.
StandartBaseForm {
    id: offer

    width: 387
    height: topMargin + column.height + footerContainer.height
    bottomMargin: 0

    onAcceptForm: exitRequestRegistrationModel.ContinueWithoutRegistration()
    onRejectForm: exitRequestRegistrationModel.ContinueWithoutRegistration()

    Column {
        id: column
        parent: bodyContainerWidthMargin
        width: parent.width

        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            color: "#1a1a1a"
            text: translate ? translate.tr("ma0451") : ""
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontWarningLabel) : 13
        }

        Item {
            width: parent.width
            height: 57

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 7

                Image {
                    width: 23
                    height: 24
                    source: "qrc:/key.png"
                }

                TextLink {
                    objectName: "registerLink"
                    anchors.verticalCenter: parent.verticalCenter
                    text: translate ? translate.tr("ma0452") : ""
                    onClicked: exitRequestRegistrationModel.RegisterDemoAccount()
                }
            }
        }
    }

    Row {
        parent: footerContainer
        width: parent.width
        height: 23
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        IconTextButton {
            objectName: "stay"
            width: parent.width - 120 - 10
            height: 23
            text: translate ? translate.tr("ma0453") : ""
            onClicked: exitRequestRegistrationModel.ContinueWithoutRegistration()
        }

        IconTextButton {
            objectName: "quit"
            width: 120
            height: 23
            text: translate ? translate.tr("ma0454") : ""
            onClicked: exitRequestRegistrationModel.CloseProgram()
        }
    }
}
