import QtQuick 2.15
import ZqComponent 1.0 as Zq

// The login form: the login panel, or the level-choice panel for entering without registering.
// The scene is the shown panel, which the page centres by the form's implicit size; the scene
// grows below it while the logins' drop-down list reaches further.
Rectangle {
    id: form

    implicitWidth: choosePanel.visible ? choosePanel.width : waitPanel.width
    implicitHeight: choosePanel.visible ? choosePanel.height : waitPanel.height
    width: implicitWidth
    height: Math.max(implicitHeight, waitPanel.visible ? Math.ceil(waitPanel.loginListBottom) : 0)
    color: "#E6E9EC"
    focus: true

    // The fields are disabled while a login runs: Return still reaches the login, which cancels it.
    Keys.onReturnPressed: if (AuthorizationModel.status === Zq.FormAuthorization.Processed) waitPanel.login()
    Keys.onEnterPressed: if (AuthorizationModel.status === Zq.FormAuthorization.Processed) waitPanel.login()

    WaitAuthorization {
        id: waitPanel
        objectName: "waitAuthorization"
        onLoginWithoutRegistering: {
            waitPanel.visible = false
            choosePanel.active = true
            choosePanel.visible = true
        }
    }

    // The level-choice panel is made the first time it is shown.
    Loader {
        id: choosePanel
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
