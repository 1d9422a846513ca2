import QtQuick 2.15
import ZqComponent 1.0

// The status bar: help, the tips switch, the clocks or the loading progress, the server links and
// the messages, each section sharing the free width equally.
Image {
    id: root

    property int standardSize: fontModel ? fontModel.GetSize(FontModel.FontMainMiddleStandartLabel) : 11
    property string standardFamily: fontModel ? fontModel.GetFamily(FontModel.FontMainMiddleStandartLabel) : ""
    property bool standardBold: fontModel ? fontModel.IsBold(FontModel.FontMainMiddleStandartLabel) : false
    property int boldSize: fontModel ? fontModel.GetSize(FontModel.FontMainMiddleBoldStandartLabel) : 11
    property string boldFamily: fontModel ? fontModel.GetFamily(FontModel.FontMainMiddleBoldStandartLabel) : ""
    property bool boldBold: fontModel ? fontModel.IsBold(FontModel.FontMainMiddleBoldStandartLabel) : true
    property bool showProgress: progressModel ? !progressModel.empty : false

    property int timeOrProgressWidth: Math.max(localContent.width, progressContent.width) + 8
    property int freeWidth: width - 5 * 2 - (helpContent.width + 8) - (hintsContent.width + 8)
        - (serverContent.width + 8) - timeOrProgressWidth - (connectionContent.width + 8)
        - (messagesContent.width + 8)
    property int share: Math.max(0, Math.floor(freeWidth / 6))

    source: "qrc:/backgroundStatusBar.png"
    fillMode: Image.Stretch

    function qrc(path) {
        return path.indexOf(":/") === 0 ? "qrc" + path : path
    }

    Row {
        height: root.height

        Item {
            objectName: "helpSection"
            width: helpContent.width + 8 + root.share
            height: parent.height

            Text {
                id: helpContent
                x: 8
                y: 7
                color: "#1a1a1a"
                text: statusBarModel.Translate("ma0271") + " F1"
                font.pixelSize: root.standardSize
                font.family: root.standardFamily
                font.bold: root.standardBold

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton
                    onClicked: statusBarModel.OnHelpClicked()
                }
            }
        }

        StatusBarSeparator {}

        Item {
            objectName: "showHintsWidget"
            width: hintsContent.width + 8 + root.share
            height: parent.height

            Row {
                id: hintsContent
                x: 8
                spacing: 5

                Image {
                    y: 8
                    source: statusBarModel.hintStatus === StatusBar.Show ? "qrc:/HideHints.png" : "qrc:/ShowHints.png"
                }

                Text {
                    y: 7
                    color: "#1a1a1a"
                    text: statusBarModel.Translate(statusBarModel.hintStatus === StatusBar.Show ? "ma0272" : "ma0273")
                    font.pixelSize: root.standardSize
                    font.family: root.standardFamily
                    font.bold: root.standardBold
                }
            }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                onClicked: statusBarModel.OnHintsClicked()
            }
        }

        StatusBarSeparator {}

        Item {
            width: serverContent.width + 8 + root.share
            height: parent.height

            Row {
                id: serverContent
                x: 8
                y: 7
                spacing: 5

                Text {
                    color: "#1a1a1a"
                    text: statusBarModel.Translate("ma0282") + " (GMT): "
                    font.pixelSize: root.standardSize
                    font.family: root.standardFamily
                    font.bold: root.standardBold
                }

                Text {
                    objectName: "serverDate"
                    color: "#1a1a1a"
                    text: statusBarModel.serverDate
                    font.pixelSize: root.standardSize
                    font.family: root.standardFamily
                    font.bold: root.standardBold
                }

                Text {
                    objectName: "serverTime"
                    color: "#1a1a1a"
                    text: statusBarModel.serverTime
                    font.pixelSize: root.boldSize
                    font.family: root.boldFamily
                    font.bold: root.boldBold
                }
            }
        }

        StatusBarSeparator {}

        Item {
            width: root.timeOrProgressWidth + root.share
            height: parent.height

            Row {
                id: localContent
                objectName: "localTimeSection"
                x: 8
                y: 7
                spacing: 5
                visible: !root.showProgress

                Text {
                    color: "#1a1a1a"
                    text: statusBarModel.Translate("ma0283") + ": "
                    font.pixelSize: root.standardSize
                    font.family: root.standardFamily
                    font.bold: root.standardBold
                }

                Text {
                    objectName: "localDate"
                    color: "#1a1a1a"
                    text: statusBarModel.localDate
                    font.pixelSize: root.standardSize
                    font.family: root.standardFamily
                    font.bold: root.standardBold
                }

                Text {
                    objectName: "localTime"
                    color: "#00255a"
                    text: statusBarModel.localTime
                    font.pixelSize: root.boldSize
                    font.family: root.boldFamily
                    font.bold: root.boldBold
                }
            }

            Row {
                id: progressContent
                objectName: "progressSection"
                x: 8
                spacing: 10
                visible: root.showProgress

                Text {
                    objectName: "progressLabel"
                    y: 7
                    color: "#1a1a1a"
                    text: progressModel ? progressModel.label : ""
                    font.pixelSize: root.standardSize
                    font.family: root.standardFamily
                    font.bold: root.standardBold
                }

                StandartProgressBar {
                    objectName: "progressBar"
                    y: 7
                    width: 89
                    height: 13
                    current: progressModel ? progressModel.currentPercent : 0
                    total: progressModel ? progressModel.totalPercent : 100
                }
            }
        }

        StatusBarSeparator {}

        Item {
            objectName: "connectionWidget"
            width: connectionContent.width + 8 + root.share
            height: parent.height

            Row {
                id: connectionContent
                x: 8
                spacing: 5

                Image {
                    objectName: "connectionIcon"
                    y: 7
                    source: root.qrc(statusBarModel.statusIconSource)
                }

                Text {
                    objectName: "connectionTitle"
                    y: 7
                    color: "#1a1a1a"
                    text: statusBarModel.statusTitle
                    font.pixelSize: root.standardSize
                    font.family: root.standardFamily
                    font.bold: root.standardBold
                }
            }

            // Resting anywhere on the section shows every counted link.
            MouseArea {
                id: connectionHover
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                hoverEnabled: true
                onContainsMouseChanged: if (!containsMouse) statusBarModel.HideConnectionToolTip()
                onPositionChanged: function(mouse) {
                    if (!connectionTip.running)
                        statusBarModel.HideConnectionToolTip()
                    connectionTip.restart()
                }
            }
            Timer {
                id: connectionTip
                interval: 700
                onTriggered: {
                    if (!connectionHover.containsMouse)
                        return
                    var p = connectionHover.mapToItem(null, connectionHover.mouseX, connectionHover.mouseY)
                    statusBarModel.ShowConnectionToolTip(p.x, p.y)
                }
            }
        }

        StatusBarSeparator {}

        Item {
            width: messagesContent.width + 8 + root.share
            height: parent.height

            Row {
                id: messagesContent
                x: 8
                spacing: 5

                AnimatedImage {
                    id: messagesImage
                    objectName: "messagesWidget"
                    y: 10
                    source: statusBarModel.isExistNewMessage ? "qrc:/HaveNewMessagesAnimated.gif" : "qrc:/HaveNotNewMessages.png"

                    Connections {
                        target: statusBarModel
                        function onIsExistNewMessageChanged() {
                            messagesImage.playing = false
                            messagesImage.currentFrame = 0
                            messagesImage.playing = true
                        }
                    }
                }

                Text {
                    y: 7
                    color: "#1a1a1a"
                    text: statusBarModel.messageTitle
                    wrapMode: Text.WordWrap
                    font.pixelSize: root.standardSize
                    font.family: root.standardFamily
                    font.bold: root.standardBold
                    font.underline: statusBarModel.isExistNewMessage
                }
            }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                hoverEnabled: true
                onEntered: QmlCursor.ChangeCursor("PointingHandCursor")
                onExited: QmlCursor.ChangeCursor("ArrowCursor")
                onClicked: statusBarModel.OnMsgClicked()
            }
        }
    }
}
