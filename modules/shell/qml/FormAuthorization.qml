import QtQuick 2.15
import ZqComponent 1.0 as Zq

// The login form: the login panel, or the level-choice panel for entering without registering.
Rectangle {
    id: form

    color: "#E6E9EC"
    focus: true

    // The fields are disabled while a login runs: Return still reaches the login, which cancels it.
    Keys.onReturnPressed: if (AuthorizationModel.status === Zq.FormAuthorization.Processed) waitPanel.login()
    Keys.onEnterPressed: if (AuthorizationModel.status === Zq.FormAuthorization.Processed) waitPanel.login()

    WaitAuthorization {
        id: waitPanel
        objectName: "waitAuthorization"
        anchors.centerIn: parent
        onLoginWithoutRegistering: {
            waitPanel.visible = false
            choosePanel.active = true
            choosePanel.visible = true
        }
    }

    // The level-choice panel is made the first time it is shown.
    Loader {
        id: choosePanel
        anchors.centerIn: parent
        active: false
        visible: false
        sourceComponent: ChooseTraderLevel {
            objectName: "chooseTraderLevel"
            onBack: {
                choosePanel.visible = false
                waitPanel.visible = true
                waitPanel.setFirstFocus()
            }
        }
    }

    Component.onCompleted: waitPanel.setFirstFocus()
}
