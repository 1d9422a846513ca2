import QtQuick 2.15
import ZqComponent 1.0

// The account side panel: the kind of account with its number, service package and links, and
// the banner at the bottom.
Rectangle {
    id: panel
    objectName: "formInformation"

    property var texts: ({})
    // The body shown by the account type.
    readonly property string body: accountType === 2 ? "RealAccount" : (accountType === 1 ? "DemoAccount" : "TemporaryAccount")
    readonly property bool academyShown: secondLinkUrlValue !== "" && isRealShowTariff

    function text(key) { return translate ? translate.tr(key) : key }
    function reloadTexts() {
        var keys = { "title": "id0651", "tradingAccount": "id0658", "servicePackage": "id0659",
            "transfer": "id0666", "withdraw": "id0655", "learn": "id0656", "demoAccount": "id0660",
            "startReal": "id0661", "openTrading": "id0654", "temporary": "id0652", "fullRange": "id0665",
            "openPractice": "id0653" }
        var out = {}
        for (var name in keys)
            out[name] = text(keys[name])
        out.fullRange = out.fullRange.replace("%1", "Solvane")
        texts = out
    }
    function open(link) { informationFormModel.OpenLink(link) }

    width: 237
    height: 257
    color: "#f8f8f8"
    state: body
    Component.onCompleted: reloadTexts()

    Connections {
        target: informationFormModel
        function onUpdatLocalizationLanguage() { panel.reloadTexts() }
    }

    states: [
        State { name: "RealAccount"; PropertyChanges { target: realBody; visible: true } },
        State { name: "DemoAccount"; PropertyChanges { target: demoBody; visible: true } },
        State { name: "TemporaryAccount"; PropertyChanges { target: temporaryBody; visible: true } }
    ]

    component LinkText: Text {
        id: linkText
        property string icon: ""
        signal activated()
        leftPadding: icon === "" ? 0 : 20
        color: "#1f5fa8"
        font.underline: linkArea.containsMouse
        wrapMode: Text.WordWrap
        width: parent ? parent.width : 200
        Image {
            source: linkText.icon
            width: 16
            height: 16
            visible: linkText.icon !== ""
        }
        MouseArea {
            id: linkArea
            anchors.fill: parent
            hoverEnabled: true
            onEntered: QmlCursor.ChangeCursor("PointingHandCursor", linkText)
            onExited: QmlCursor.ChangeCursor("ArrowCursor", linkText)
            onClicked: linkText.activated()
        }
    }

    Text {
        id: title
        objectName: "title"
        x: 10
        y: 8
        font.bold: true
        font.pixelSize: 14
        color: "#515f72"
        text: panel.texts.title || ""
    }

    Column {
        id: realBody
        objectName: "realBody"
        visible: false
        x: 10
        y: 34
        width: panel.width - 20
        spacing: 6
        Text {
            objectName: "accountLine"
            width: parent.width
            wrapMode: Text.WordWrap
            text: (panel.texts.tradingAccount || "") + ": " + accountValue
        }
        Row {
            objectName: "servicePackage"
            visible: isRealShowTariff
            spacing: 4
            Text { text: (panel.texts.servicePackage || "") + ":" }
            Image {
                objectName: "levelIcon"
                source: levelIconValue
                MouseArea {
                    anchors.fill: parent
                    onClicked: panel.open(serviceLevelLinkUrlValue)
                }
            }
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            font.bold: true
            text: panel.texts.transfer || ""
        }
        LinkText {
            objectName: "fundLink"
            icon: "qrc:/bag.png"
            text: panel.texts.withdraw || ""
            onActivated: panel.open(firstLinkUrlValue)
        }
        Text {
            objectName: "learn"
            visible: panel.academyShown
            width: parent.width
            wrapMode: Text.WordWrap
            text: panel.texts.learn || ""
        }
        LinkText {
            objectName: "academyLink"
            visible: panel.academyShown
            icon: "qrc:/house.png"
            text: tradeAcademyName
            onActivated: panel.open(secondLinkUrlValue)
        }
    }

    Column {
        id: demoBody
        objectName: "demoBody"
        visible: false
        x: 10
        y: 34
        width: panel.width - 20
        spacing: 6
        Text {
            objectName: "accountLine"
            width: parent.width
            wrapMode: Text.WordWrap
            text: (panel.texts.demoAccount || "") + ": " + accountValue
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            font.bold: true
            text: panel.texts.startReal || ""
        }
        LinkText {
            objectName: "openRealLink"
            icon: "qrc:/briefcase.png"
            text: panel.texts.openTrading || ""
            onActivated: panel.open(firstLinkUrlValue)
        }
        Text {
            objectName: "learn"
            visible: panel.academyShown
            width: parent.width
            wrapMode: Text.WordWrap
            text: panel.texts.learn || ""
        }
        LinkText {
            objectName: "academyLink"
            visible: panel.academyShown
            icon: "qrc:/house.png"
            text: tradeAcademyName
            onActivated: panel.open(secondLinkUrlValue)
        }
    }

    Column {
        id: temporaryBody
        objectName: "temporaryBody"
        visible: false
        x: 10
        y: 34
        width: panel.width - 20
        spacing: 6
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: panel.texts.temporary || ""
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            font.bold: true
            text: panel.texts.fullRange || ""
        }
        LinkText {
            objectName: "openPracticeLink"
            icon: "qrc:/key.png"
            text: panel.texts.openPractice || ""
            onActivated: firstLinkUrlValue === "" ? informationFormModel.ShowRegistrationForm() : panel.open(firstLinkUrlValue)
        }
    }

    QmlBannerWidget {
        id: banner
        objectName: "banner"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 63
        showBanner: informationFormModel.showBanners

        AnimatedImage {
            id: bannerImage
            objectName: "bannerImage"
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            source: banner.imageSource
            onSourceChanged: playing = true
        }
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton
            onEntered: QmlCursor.ChangeCursor("PointingHandCursor", banner)
            onExited: QmlCursor.ChangeCursor("ArrowCursor", banner)
            onClicked: banner.BannerClicked()
        }
    }
}
