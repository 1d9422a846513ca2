import QtQuick 2.15
import ZqComponent 1.0 as Zq

// The level-choice panel: enter without registering as a beginner or as an experienced user.
// While such a login runs it shows the wait picture and offers only to cancel.
BaseAuthorization {
    id: panel

    property bool createAccountMode: AuthorizationModel.status === Zq.FormAuthorization.Processed
    property alias backLink: backLink

    signal back()

    function tr(key) { return translate ? translate.tr(key) : key }
    function updateTexts() {
        title.text = tr(createAccountMode ? "ma1070" : "ma1059")
        line.text = tr(createAccountMode ? "ma1071" : "ma1060")
        beginner.text = tr("ma1051")
        expert.text = tr("ma1052")
        backLink.text = tr(createAccountMode ? "ma1072" : "ma1073")
    }

    onCreateAccountModeChanged: updateTexts()
    Component.onCompleted: updateTexts()

    Connections {
        target: AuthorizationModel
        function onUpdatLocalizationLanguage() { panel.updateTexts() }
    }

    Item {
        x: 50
        y: 90
        width: panel.width - 100
        height: panel.height - 90 - 20

        Text {
            id: title
            objectName: "levelTitle"
            height: 24
            color: "#1a1a1a"
            font.pixelSize: fontModel ? fontModel.GetSize(Zq.FontModel.FontTitleForm) : 14
            font.bold: true
        }

        Row {
            id: lineRow
            anchors.top: title.bottom
            spacing: 10

            StandartText {
                id: line
            }

            Image {
                id: waitPicture
                visible: panel.createAccountMode
                source: visible ? "qrc:/TerminalWaitElement.png" : ""
                RotationAnimation on rotation {
                    running: waitPicture.visible
                    from: 0
                    to: 360
                    duration: 1200
                    loops: Animation.Infinite
                }
            }
        }

        Item {
            id: choices
            anchors.top: lineRow.bottom
            width: parent.width
            height: 123

            ChooseVariantTraderLevel {
                id: beginner
                objectName: "beginnerChoice"
                x: 9
                y: 19
                source: "qrc:/beginnerUser.png"
                hoverSource: "qrc:/beginnerUserHover.png"
                active: !panel.createAccountMode
                onClicked: AuthorizationModel.LoginWithoutRegistration(1)
            }

            ChooseVariantTraderLevel {
                id: expert
                objectName: "expertChoice"
                anchors.left: beginner.right
                anchors.leftMargin: 42
                y: 19
                source: "qrc:/expertUser.png"
                hoverSource: "qrc:/expertUserHover.png"
                active: !panel.createAccountMode
                onClicked: AuthorizationModel.LoginWithoutRegistration(4)
            }

            TextLink {
                id: backLink
                objectName: "backLink"
                anchors.right: parent.right
                anchors.rightMargin: 50
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 9
                onClicked: {
                    if (panel.createAccountMode)
                        AuthorizationModel.CancelLoginProcess()
                    else
                        panel.back()
                }
            }
        }
    }
}
