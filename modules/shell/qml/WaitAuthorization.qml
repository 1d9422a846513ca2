import QtQuick 2.15
import ZqComponent 1.0 as Zq

// The login panel: links on the left, login, password and the main button on the right.
BaseAuthorization {
    id: panel

    property int status: AuthorizationModel.status
    property bool contentEnabled: status === Zq.FormAuthorization.Wait || status === Zq.FormAuthorization.Unknown
    property alias loginField: loginCombo
    property alias passwordField: passwordInput
    property alias button: mainButton
    // Where the logins' drop-down list ends, from the panel's top; 0 while it is closed.
    readonly property real loginListBottom: loginCombo.listShown
        ? content.y + rightColumn.y + loginRow.y + loginCombo.y + loginCombo.dropDown.y + loginCombo.dropDown.height
        : 0

    signal loginWithoutRegistering()

    function tr(key) { return translate ? translate.tr(key) : key }
    function login() { AuthorizationModel.LoginClicked(loginCombo.text, passwordInput.text) }
    function setFirstFocus() {
        if (loginInputModel.GetLastLogin().length === 0)
            loginCombo.field.input.forceActiveFocus()
        else if (loginInputModel.GetCurrentPassword().length === 0)
            passwordInput.input.forceActiveFocus()
        else
            mainButton.forceActiveFocus()
    }
    function updateTexts() {
        reviewTitle.text = tr("ma1065")
        withoutRegistration.text = tr("ma1066")
        practiceLink.text = tr("ma1054")
        enterTitle.text = tr("ma1053")
        loginLabel.text = tr("ma1063") + ":"
        rememberBox.text = tr("ma1058")
        passwordLabel.text = tr("ma1064") + ":"
        restoreLink.text = tr("ma1067")
        updateCaption()
    }
    function updateCaption() {
        // Unknown: the service has not answered, and the fields already take input.
        if (status === Zq.FormAuthorization.Wait || status === Zq.FormAuthorization.GeneratingAccount
                || status === Zq.FormAuthorization.Unknown)
            mainButton.text = tr("ma1057")
        else if (status === Zq.FormAuthorization.Processed)
            mainButton.text = tr("ma1072")
    }

    // While a login runs the fields are disabled: the panel keeps the focus, so Return reaches
    // the form and cancels.
    onStatusChanged: {
        updateCaption()
        if (status === Zq.FormAuthorization.Processed)
            panel.forceActiveFocus()
        else if (status === Zq.FormAuthorization.Wait && visible)
            setFirstFocus()
    }
    Component.onCompleted: updateTexts()

    Connections {
        target: AuthorizationModel
        function onUpdatLocalizationLanguage() { panel.updateTexts() }
        function onUserRegistrationCompleted() {
            loginCombo.text = AuthorizationModel.userLogin
            passwordInput.text = AuthorizationModel.userPassword
        }
    }

    Item {
        id: content
        x: 50
        y: 92
        width: panel.width - 100
        height: panel.height - 92 - 50

        Column {
            id: leftColumn
            width: 190
            spacing: 15

            Text {
                id: reviewTitle
                x: 30
                color: "#1a1a1a"
                font.pixelSize: fontModel ? fontModel.GetSize(Zq.FontModel.FontTitleForm) : 14
                font.bold: true
            }

            IconLinkLabelAuthorization {
                id: withoutRegistration
                objectName: "withoutRegistrationLink"
                source: "qrc:/userAuthorization.png"
                enabled: panel.contentEnabled
                onClicked: if (enabled) panel.loginWithoutRegistering()
            }

            IconLinkLabelAuthorization {
                id: practiceLink
                objectName: "practiceLink"
                source: "qrc:/keyAuthorization.png"
                visible: !isProgramFirstRun
                enabled: panel.contentEnabled
                onClicked: if (enabled) AuthorizationModel.NewDemoAccountClicked()
            }
        }

        Image {
            id: separator
            anchors.left: leftColumn.right
            anchors.verticalCenter: parent.verticalCenter
            width: 2
            height: 165
            source: "qrc:/separatorAuthorization.png"
        }

        Column {
            id: rightColumn
            anchors.left: separator.right
            anchors.leftMargin: 32
            width: content.width - x

            Text {
                id: enterTitle
                x: loginRow.fieldX
                height: 24
                color: "#1a1a1a"
                font.pixelSize: fontModel ? fontModel.GetSize(Zq.FontModel.FontTitleForm) : 14
                font.bold: true
            }

            Item {
                id: loginRow
                property int fieldX: rightColumn.width - 155
                width: rightColumn.width
                height: 25

                StandartText {
                    id: loginLabel
                    anchors.right: loginCombo.left
                    anchors.rightMargin: 5
                    anchors.verticalCenter: loginCombo.verticalCenter
                }

                Zq.StandartBaseEditableComboBox {
                    id: loginCombo
                    objectName: "loginField"
                    anchors.right: parent.right
                    width: 155
                    height: 21
                    model: loginComboBoxMenuModel
                    maximumLength: 30
                    enabled: panel.contentEnabled
                    text: loginInputModel.currentLogin
                    onTextEdited: {
                        loginInputModel.currentLogin = text
                        passwordInput.text = loginInputModel.GetCurrentPassword()
                    }
                    Keys.onTabPressed: passwordInput.input.forceActiveFocus()
                    Keys.onBacktabPressed: (mainButton.enabled ? mainButton : passwordInput.input).forceActiveFocus()
                }
            }

            Item {
                width: rightColumn.width
                height: 23

                MainBaseCheckBox {
                    id: rememberBox
                    objectName: "rememberLogin"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: panel.contentEnabled
                    checkEnabled: panel.contentEnabled
                    checked: loginInputModel.rememberLogin
                    onCheckedChanged: loginInputModel.rememberLogin = checked
                }
            }

            Item {
                width: rightColumn.width
                height: 21

                StandartText {
                    id: passwordLabel
                    anchors.right: passwordInput.left
                    anchors.rightMargin: 5
                    anchors.verticalCenter: parent.verticalCenter
                    textToolTip: panel.tr("ma1069")
                }

                Zq.TerminalTextInput {
                    id: passwordInput
                    objectName: "passwordField"
                    anchors.right: parent.right
                    width: 155
                    height: 21
                    passwordMode: true
                    maximumLength: 30
                    enabled: panel.contentEnabled
                    textToolTip: panel.tr("ma1069")
                    text: loginInputModel.GetCurrentPassword()
                    onAccepted: panel.login()
                    Keys.onTabPressed: (mainButton.enabled ? mainButton : loginCombo.field.input).forceActiveFocus()
                    Keys.onBacktabPressed: loginCombo.field.input.forceActiveFocus()
                }
            }

            Item {
                width: rightColumn.width
                height: 29

                Text {
                    objectName: "passwordStoreMissing"
                    anchors.left: parent.left
                    anchors.right: restoreLink.left
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !loginInputModel.canRememberPasswords
                    wrapMode: Text.WordWrap
                    font.pixelSize: 10
                    color: "#a03030"
                    text: panel.tr("ma1311")
                }

                TextLink {
                    id: restoreLink
                    objectName: "restoreLink"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: panel.contentEnabled
                    onClicked: AuthorizationModel.ForgotPasswordClicked()
                }
            }

            Item {
                width: rightColumn.width
                height: 25

                Zq.IconTextButton {
                    id: mainButton
                    objectName: "loginButton"
                    anchors.right: parent.right
                    width: 157
                    height: 25
                    enabled: panel.status === Zq.FormAuthorization.Processed
                        || (panel.status !== Zq.FormAuthorization.Logined
                            && panel.status !== Zq.FormAuthorization.GeneratingAccount
                            && loginCombo.text.length > 0 && passwordInput.text.length > 0)
                    onClicked: panel.login()
                    Keys.onReturnPressed: panel.login()
                    Keys.onEnterPressed: panel.login()
                    Keys.onTabPressed: loginCombo.field.input.forceActiveFocus()
                    Keys.onBacktabPressed: passwordInput.input.forceActiveFocus()
                }
            }
        }
    }
}
