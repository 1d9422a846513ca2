import QtQuick 2.15
import QtQuick.Controls 2.15
import ZqComponent 1.0

// The settings window: five pages over the settings model's copies. The proxy page is the only
// one open while no account is logged in, and is closed in game mode.
StandartBaseForm {
    id: form

    property string shownPage: "mainSettings"
    // Set once every box shows its stored state: only the user's toggles couple the boxes.
    property bool ready: false
    property int currentRow: 0
    readonly property bool saveEnabled: proxyPage.optionsCorrect
    readonly property color rowBlack: "#1a1a1a"
    readonly property color rowGray: "#656565"

    function pageEnabled(name) {
        return name === "proxySettings" ? !isInGameMode : isTerminalLogined
    }
    function showRow(row) {
        currentRow = row
        shownPage = pages[row].name
    }
    function accept() {
        if (!saveEnabled)
            return
        proxyPage.writeFields()
        settingsWindowModel.ApplyChanges()
    }

    width: 633
    height: 430
    focus: true
    marginContainer: 14
    topMargin: 14
    bottomMargin: 9
    footerContainer.height: 37

    onAcceptForm: accept()
    onRejectForm: settingsWindowModel.CloseWindow()

    Component.onCompleted: {
        if (!isTerminalLogined)
            showRow(3)
        Qt.callLater(function() { form.ready = true })
    }

    readonly property var pages: [{ "name": "mainSettings", "key": "ma0503" },
        { "name": "newsSettings", "key": "ma0512" }, { "name": "lookAndSoundSettings", "key": "ma0517" },
        { "name": "proxySettings", "key": "ma0537" }, { "name": "indicatorSettings", "key": "ma0535" }]

    Item {
        parent: form.bodyContainerWidthMargin
        anchors.fill: parent

        Rectangle {
            id: leftPanel
            width: 160
            height: parent.height
            color: "white"
            border.width: 1
            border.color: "#bdbdbd"

            ListView {
                anchors.fill: parent
                anchors.topMargin: 5
                anchors.leftMargin: 1
                anchors.rightMargin: 1
                interactive: false
                spacing: 3
                model: form.pages

                delegate: Item {
                    objectName: "row_" + modelData.name
                    property bool rowEnabled: form.pageEnabled(modelData.name)
                    width: ListView.view.width
                    height: 18

                    Image {
                        anchors.fill: parent
                        visible: form.currentRow === index
                        source: "qrc:/backgroundCurrentRowTable.png"
                    }
                    // The current-row picture is the light one every table of the terminal
                    // shares: its text stays dark.
                    Text {
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: translate ? translate.tr(modelData.key) : ""
                        color: parent.rowEnabled ? form.rowBlack : form.rowGray
                        font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontMainStandartLabel) : 12
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: parent.rowEnabled
                        onClicked: form.showRow(index)
                    }
                }
            }
        }

        Item {
            id: rightPanel
            x: 160 + 18
            width: form.width - 2 * form.marginContainer - 160 - 18
            height: parent.height

            Column {
                objectName: "mainSettings"
                anchors.fill: parent
                visible: form.shownPage === "mainSettings"
                enabled: isTerminalLogined
                spacing: 7

                NamedSeparator { width: parent.width; text: translate ? translate.tr("ma0504") : "" }
                Column {
                    x: 20
                    topPadding: 5
                    spacing: 7
                    BaseCheckBox {
                        objectName: "showDepositSize"
                        text: translate ? translate.tr("ma0505") : ""
                        Component.onCompleted: checked = settingsModel.showDepositSize
                        onCheckedChanged: settingsModel.showDepositSize = checked
                    }
                    BaseCheckBox {
                        objectName: "showLogin"
                        text: translate ? translate.tr("ma0508") : ""
                        Component.onCompleted: checked = settingsModel.showLogin
                        onCheckedChanged: settingsModel.showLogin = checked
                    }
                    Row {
                        spacing: 10
                        BaseCheckBox {
                            id: saveLoginBox
                            objectName: "saveLogin"
                            maxWidth: 150
                            text: translate ? translate.tr("ma0506") : ""
                            checked: settingsModel.saveLogin
                            onCheckedChanged: {
                                if (!form.ready)
                                    return
                                settingsModel.saveLogin = checked
                                settingsModel.savePassword = checked && savePasswordBox.checked
                            }
                        }
                        TextLink {
                            objectName: "clearLogins"
                            text: translate ? translate.tr("ma0507") : ""
                            onClicked: settingsWindowModel.RemoveSavedLogins()
                        }
                    }
                    BaseCheckBox {
                        id: savePasswordBox
                        objectName: "savePassword"
                        x: 17
                        checkEnabled: saveLoginBox.checked
                        text: translate ? translate.tr("ma0548") : ""
                        Component.onCompleted: checked = settingsModel.savePassword
                        onCheckedChanged: if (form.ready) settingsModel.savePassword = checkEnabled && checked
                    }
                }
            }

            Column {
                objectName: "newsSettings"
                anchors.fill: parent
                visible: form.shownPage === "newsSettings"
                enabled: isTerminalLogined
                spacing: 7

                NamedSeparator { width: parent.width; text: translate ? translate.tr("ma0513") : "" }
                Item {
                    width: parent.width
                    height: 44
                    QmlComboBox {
                        objectName: "newsLanguage"
                        x: 20
                        y: 7
                        width: 220
                        height: 22
                        model: newsLanguagesModel
                        indexSelected: newsLanguagesModel.GetDefaultCurrentItem()
                        onIsIndexSelectedChanged: function(id) { newsLanguagesModel.SetDefaultCurrentItem(id) }
                    }
                }
                NamedSeparator { width: parent.width; text: (translate ? translate.tr("ma0514") : "") + ":" }
                Column {
                    x: 20
                    spacing: 7
                    BaseRadioButton {
                        id: importantNews
                        objectName: "importantNews"
                        text: translate ? translate.tr("ma0515") : ""
                        Component.onCompleted: checked = !settingsModel.showAllNews
                        onClicked: { settingsModel.showAllNews = false; allNews.checked = false }
                    }
                    BaseRadioButton {
                        id: allNews
                        objectName: "allNews"
                        text: translate ? translate.tr("ma0516") : ""
                        Component.onCompleted: checked = settingsModel.showAllNews
                        onClicked: { settingsModel.showAllNews = true; importantNews.checked = false }
                    }
                    BaseCheckBox {
                        objectName: "newsUseMathematics"
                        maxWidth: 150
                        text: translate ? translate.tr("ma0549") : ""
                        Component.onCompleted: checked = settingsModel.newsUseMathematics
                        onCheckedChanged: settingsModel.newsUseMathematics = checked
                    }
                }
            }

            Column {
                objectName: "lookAndSoundSettings"
                anchors.fill: parent
                visible: form.shownPage === "lookAndSoundSettings"
                enabled: isTerminalLogined
                spacing: 7

                NamedSeparator { width: parent.width; text: translate ? translate.tr("ma0518") : "" }
                Column {
                    objectName: "appearanceBlock"
                    x: 20
                    spacing: 7
                    height: isShowBanerSetting ? 48 : 28
                    BaseCheckBox {
                        objectName: "showBanners"
                        visible: isShowBanerSetting
                        text: translate ? translate.tr("ma0519") : ""
                        Component.onCompleted: checked = settingsModel.showBanners
                        onCheckedChanged: settingsModel.showBanners = checked
                    }
                    BaseCheckBox {
                        objectName: "showHints"
                        text: translate ? translate.tr("ma0520") : ""
                        Component.onCompleted: checked = settingsModel.showHints
                        onCheckedChanged: settingsModel.showHints = checked
                    }
                }
                NamedSeparator { width: parent.width; text: translate ? translate.tr("ma0521") : "" }
                Column {
                    x: 20
                    spacing: 9
                    BaseCheckBox {
                        id: playBox
                        objectName: "playSounds"
                        text: translate ? translate.tr("ma0522") : ""
                        Component.onCompleted: checked = settingsModel.playSounds
                        onCheckedChanged: settingsModel.playSounds = checked
                    }
                    QmlComboBox {
                        objectName: "soundEvent"
                        width: 280
                        height: 22
                        enabled: playBox.checked
                        model: soundModel
                        indexSelected: soundModel.GetDefaultCurrentItem()
                        onIsIndexSelectedChanged: function(id) { soundModel.SetDefaultCurrentItem(id) }
                    }
                    Row {
                        spacing: 11
                        enabled: playBox.checked
                        // Shown only: a path longer than the box keeps both its ends, the whole
                        // of it in the tool tip.
                        Item {
                            objectName: "soundFile"
                            width: 157
                            height: 23
                            property string text: soundModel.soundFileName
                            BorderImage {
                                anchors.fill: parent
                                border { left: 4; top: 4; right: 4; bottom: 4 }
                                source: "qrc:/market_range_nofocus.png"
                            }
                            Text {
                                objectName: "soundFileText"
                                anchors.fill: parent
                                anchors.leftMargin: 5
                                anchors.rightMargin: 5
                                verticalAlignment: Text.AlignVCenter
                                text: parent.text
                                elide: Text.ElideMiddle
                                color: parent.enabled ? "#1a1a1a" : "#8a8a8a"
                                font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartTextInput) : 12
                                font.family: fontModel ? fontModel.GetFamily(FontModel.FontStandartTextInput) : ""
                            }
                            MouseArea {
                                id: soundFileHover
                                anchors.fill: parent
                                hoverEnabled: true
                            }
                            ToolTip.visible: soundFileHover.containsMouse && text.length > 0
                            ToolTip.delay: 500
                            ToolTip.text: text
                        }
                        Image {
                            objectName: "playSound"
                            width: 26
                            height: 26
                            source: playMouse.pressed ? "qrc:/PlayButtonPressed.png" : "qrc:/PlayButtonNormal.png"
                            MouseArea { id: playMouse; anchors.fill: parent; onClicked: soundModel.OnPlay() }
                        }
                        IconTextButton {
                            objectName: "browseSound"
                            width: 78
                            height: 24
                            text: translate ? translate.tr("ma0523") : ""
                            onClicked: soundModel.OnBrowse()
                        }
                    }
                }
            }

            ProxySettings {
                id: proxyPage
                objectName: "proxySettings"
                anchors.fill: parent
                visible: form.shownPage === "proxySettings"
            }

            Column {
                objectName: "indicatorSettings"
                anchors.fill: parent
                visible: form.shownPage === "indicatorSettings"
                enabled: isTerminalLogined
                spacing: 10

                NamedSeparator { width: parent.width; text: translate ? translate.tr("ma0535") : "" }
                Column {
                    x: 20
                    spacing: 10
                    BaseCheckBox {
                        objectName: "showGraphIndicatorsPanel"
                        maxWidth: 280
                        text: translate ? translate.tr("ma0536") : ""
                        Component.onCompleted: checked = settingsModel.showGraphIndicatorsPanel
                        onCheckedChanged: settingsModel.showGraphIndicatorsPanel = checked
                    }
                    BaseCheckBox {
                        objectName: "showLevelsLimits"
                        text: translate ? translate.tr("ma0551") : ""
                        Component.onCompleted: checked = settingsModel.showLevelsLimits
                        onCheckedChanged: settingsModel.showLevelsLimits = checked
                    }
                    BaseCheckBox {
                        objectName: "showCurrentPriceLine"
                        text: translate ? translate.tr("ma0552") : ""
                        Component.onCompleted: checked = settingsModel.showCurrentPriceLine
                        onCheckedChanged: settingsModel.showCurrentPriceLine = checked
                    }
                }
            }
        }
    }

    Item {
        parent: form.footerContainer
        anchors.fill: parent

        Text {
            objectName: "rejection"
            anchors.left: parent.left
            anchors.right: buttons.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            visible: text.length > 0
            elide: Text.ElideRight
            color: "#c0392b"
            text: settingsWindowModel.errorText
        }

        Row {
            id: buttons
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            IconTextButton {
                id: saveButton
                objectName: "saveAndClose"
                width: 173
                height: 23
                enabled: form.saveEnabled
                text: translate ? translate.tr("ma0546") : ""
                KeyNavigation.tab: closeButton
                KeyNavigation.backtab: closeButton
                onClicked: form.accept()
            }
            IconTextButton {
                id: closeButton
                objectName: "closeWithoutSaving"
                width: 173
                height: 23
                text: translate ? translate.tr("ma0547") : ""
                KeyNavigation.tab: saveButton
                KeyNavigation.backtab: saveButton
                onClicked: settingsWindowModel.CloseWindow()
            }
        }
    }
}
