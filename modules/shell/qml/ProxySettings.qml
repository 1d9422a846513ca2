import QtQuick 2.15
import ZqComponent 1.0

// The proxy page: the switch is written at once, the fields when the settings are saved.
Item {
    id: page

    property bool optionsCorrect: !useBox.checked || (portInput.isValidInput && timeInput.isValidInput)
    property alias address: addressInput.text
    property alias port: portInput.text
    property alias login: loginInput.text
    property alias password: passwordInput.text
    property alias testTime: timeInput.text
    readonly property color black: "#1a1a1a"
    readonly property color gray: "#656565"
    readonly property int labelWidth: Math.max(addressLabel.implicitWidth, portLabel.implicitWidth,
        loginLabel.implicitWidth, passwordLabel.implicitWidth)

    function writeFields() {
        settingsModel.proxyAddress = addressInput.text
        settingsModel.proxyPort = portInput.text
        settingsModel.proxyUser = loginInput.text
        settingsModel.proxyPassword = passwordInput.text
        settingsModel.proxyTestTime = timeInput.text
    }

    width: 450
    height: 320

    Column {
        width: parent.width
        spacing: 6

        NamedSeparator {
            width: parent.width
            text: translate ? translate.tr("ma0537") : ""
        }

        BaseCheckBox {
            id: useBox
            objectName: "useProxy"
            maxWidth: 150
            text: translate ? translate.tr("ma0538") : ""
            Component.onCompleted: checked = settingsModel.useProxy
            onCheckedChanged: settingsModel.useProxy = checked
        }

        Item {
            id: block
            x: 20
            width: parent.width - 20
            height: 200
            enabled: useBox.checked

            Grid {
                id: grid
                columns: 2
                spacing: 4

                Item { width: page.labelWidth; height: 28
                    Text { id: addressLabel; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; height: 25
                        verticalAlignment: Text.AlignVCenter; color: block.enabled ? page.black : page.gray
                        text: (translate ? translate.tr("ma0539") : "") + ":"
                        font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontMainSettingsLabel) : 12 } }
                Item { width: 180; height: 28
                    MainTextInput { id: addressInput; objectName: "proxyAddress"; width: 180; height: 22
                        anchors.verticalCenter: parent.verticalCenter; enabled: block.enabled
                        Component.onCompleted: text = settingsModel.proxyAddress
                        KeyNavigation.tab: portInput; KeyNavigation.backtab: testButton } }

                Item { width: page.labelWidth; height: 28
                    Text { id: portLabel; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; height: 25
                        verticalAlignment: Text.AlignVCenter; color: block.enabled ? page.black : page.gray
                        text: (translate ? translate.tr("ma0540") : "") + ":"
                        font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontMainSettingsLabel) : 12 } }
                Item { width: 180; height: 28
                    MainTextInput { id: portInput; objectName: "proxyPort"; width: 48; height: 22
                        anchors.verticalCenter: parent.verticalCenter; enabled: block.enabled
                        Component.onCompleted: text = settingsModel.proxyPort
                        validator: QmlIntValidator { bottom: 0 }
                        validState: QmlIntValidator.State_Acceptable
                        isWarningBackgraund: !isValidInput
                        KeyNavigation.tab: loginInput; KeyNavigation.backtab: addressInput } }

                Item { width: page.labelWidth; height: 28
                    Text { id: loginLabel; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; height: 25
                        verticalAlignment: Text.AlignVCenter; color: block.enabled ? page.black : page.gray
                        text: (translate ? translate.tr("ma0541") : "") + ":"
                        font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontMainSettingsLabel) : 12 } }
                Item { width: 180; height: 28
                    MainTextInput { id: loginInput; objectName: "proxyUser"; width: 180; height: 22
                        anchors.verticalCenter: parent.verticalCenter; enabled: block.enabled
                        Component.onCompleted: text = settingsModel.proxyUser
                        KeyNavigation.tab: passwordInput; KeyNavigation.backtab: portInput } }

                Item { width: page.labelWidth; height: 28
                    Text { id: passwordLabel; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; height: 25
                        verticalAlignment: Text.AlignVCenter; color: block.enabled ? page.black : page.gray
                        text: (translate ? translate.tr("ma0542") : "") + ":"
                        font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontMainSettingsLabel) : 12 } }
                Item { width: 180; height: 28
                    MainTextInput { id: passwordInput; objectName: "proxyPassword"; width: 180; height: 22
                        anchors.verticalCenter: parent.verticalCenter; enabled: block.enabled
                        passwordMode: true
                        Component.onCompleted: text = settingsModel.proxyPassword
                        KeyNavigation.tab: timeInput; KeyNavigation.backtab: loginInput } }
            }

            Item {
                id: lineBand
                anchors.top: grid.bottom
                anchors.topMargin: 10
                width: parent.width
                height: 25
                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 1; color: "#888888" }
            }

            Row {
                anchors.top: lineBand.bottom
                height: 23
                spacing: 2

                Text {
                    width: Math.max(implicitWidth, grid.width - 48 - 2)
                    height: 23
                    verticalAlignment: Text.AlignVCenter
                    color: block.enabled ? page.black : page.gray
                    text: (translate ? translate.tr("ma0543") : "") + ":"
                    font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontMainSettingsLabel) : 12
                }
                MainTextInput {
                    id: timeInput
                    objectName: "proxyTestTime"
                    width: 48
                    height: 23
                    enabled: block.enabled
                    Component.onCompleted: text = settingsModel.proxyTestTime
                    validator: QmlIntValidator { bottom: 0 }
                    validState: QmlIntValidator.State_Acceptable
                    isWarningBackgraund: !isValidInput
                    KeyNavigation.tab: testButton
                    KeyNavigation.backtab: passwordInput
                }
                Text {
                    width: 26
                    height: 23
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignHCenter
                    color: block.enabled ? page.black : page.gray
                    text: translate ? translate.tr("ma0544") : ""
                }
                IconTextButton {
                    id: testButton
                    objectName: "testProxy"
                    width: 76
                    height: 23
                    enabled: block.enabled
                    text: translate ? translate.tr("ma0545") : ""
                    KeyNavigation.tab: addressInput
                    KeyNavigation.backtab: timeInput
                    onClicked: settingsWindowModel.TestProxy(addressInput.text, portInput.text, loginInput.text,
                        passwordInput.text, timeInput.text)
                }
            }

            Text {
                objectName: "passwordNotKept"
                anchors.bottom: parent.bottom
                width: parent.width
                wrapMode: Text.WordWrap
                visible: passwordInput.text.length > 0 && !settingsWindowModel.IsPasswordStoreAvailable()
                color: page.gray
                text: "No key store answers: the password is kept only until the program ends."
                font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontMainSettingsLabel) : 12
            }
        }
    }
}
