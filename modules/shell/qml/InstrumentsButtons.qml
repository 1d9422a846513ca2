import QtQuick 2.15
import ZqComponent 1.0

// The instrument bar of a chart frame: one button per instrument, the current one pressed, the
// arrow of the last P/L direction, and the scroll group when the buttons do not fit.
Rectangle {
    id: root

    width: 500
    height: 500

    property int buttonSize: fontModel ? fontModel.GetSize(FontModel.FontMainCheckableButton) : 11
    property string buttonFamily: fontModel ? fontModel.GetFamily(FontModel.FontMainCheckableButton) : ""
    property bool buttonBold: fontModel ? fontModel.IsBold(FontModel.FontMainCheckableButton) : false

    Image {
        objectName: "instrumentsBackground"
        width: parent.width
        height: 34
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/backgroundInstrument.png"

        Row {
            id: row
            anchors.fill: parent
            anchors.leftMargin: 10

            ListView {
                id: list
                objectName: "instrumentsList"

                property int widthItem: 72
                property int heightItem: 21
                property int visibleItems: contentWidth > 0
                    ? Math.min(count, Math.floor(width * count / contentWidth)) : count

                width: row.width - (scrollGroup.visible ? scrollGroup.width : 0)
                height: parent.height
                orientation: ListView.Horizontal
                interactive: false
                spacing: 10
                model: modelInstrument
                currentIndex: modelInstrument ? modelInstrument.currentIndex : 0
                highlightFollowsCurrentItem: false

                onCurrentIndexChanged: {
                    if (headPartModel && modelInstrument && modelInstrument.currentIndex !== currentIndex)
                        headPartModel.SetCurrentIndex(currentIndex)
                }

                Connections {
                    target: modelInstrument
                    function onCurrentIndexChanged() {
                        list.currentIndex = modelInstrument.currentIndex
                    }
                }

                delegate: Item {
                    id: item

                    required property int index
                    required property string name
                    required property int priceDirection
                    property bool isCurrent: ListView.isCurrentItem

                    objectName: "instrumentButton" + index
                    width: measure.width + 8 + 2 + 2 * 7
                    height: 34

                    Text {
                        id: measure
                        visible: false
                        text: item.name
                        font.pixelSize: root.buttonSize
                        font.family: root.buttonFamily
                        font.bold: root.buttonBold
                    }

                    Item {
                        objectName: "button"
                        property bool pressed: item.isCurrent
                        y: 7
                        width: parent.width
                        height: 21

                        Row {
                            anchors.fill: parent
                            visible: item.isCurrent
                            Image {
                                width: 7
                                height: parent.height
                                source: "qrc:/leftSelectButtonInstrument.png"
                            }
                            Image {
                                width: parent.width - 14
                                height: parent.height
                                fillMode: Image.Stretch
                                source: "qrc:/middleSelectButtonInstrument.png"
                            }
                            Image {
                                width: 7
                                height: parent.height
                                source: "qrc:/rightSelectButtonInstrument.png"
                            }
                        }

                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.top: parent.top
                            anchors.topMargin: 3
                            spacing: 2

                            Text {
                                objectName: "instrumentName"
                                textFormat: item.isCurrent ? Text.PlainText : Text.RichText
                                text: item.isCurrent || !modelInstrument ? item.name : modelInstrument.HightlightUSD(item.name)
                                color: item.isCurrent ? "#ffffff" : "#000000"
                                font.pixelSize: root.buttonSize
                                font.family: root.buttonFamily
                                font.bold: root.buttonBold
                            }

                            Image {
                                objectName: "directionArrow"
                                anchors.top: parent.top
                                anchors.topMargin: 3
                                width: 8
                                source: item.priceDirection === InstrumentsListItem.UpDirection
                                    ? (item.isCurrent ? "qrc:/arrowCurentUp.png" : "qrc:/arrowUp.png")
                                    : item.priceDirection === InstrumentsListItem.DownDirection
                                    ? (item.isCurrent ? "qrc:/arrowCurentDown.png" : "qrc:/arrowDown.png")
                                    : ""
                            }
                        }

                        MouseArea {
                            anchors.fill: parent
                            onClicked: list.currentIndex = item.index
                            onDoubleClicked: list.currentIndex = item.index
                            onPressed: list.currentIndex = item.index
                        }
                    }
                }
            }

            Image {
                id: scrollGroup
                objectName: "scrollGroup"
                width: 40
                height: parent.height
                visible: list.contentWidth > row.width
                source: "qrc:/backgroundInstrument.png"

                Row {
                    ButtonScroll {
                        objectName: "scrollBack"
                        imageEnabled: "qrc:/leftButtonEnabled.png"
                        imageDisabled: "qrc:/leftButtonDisabled.png"
                        isEnabled: !list.atXBeginning
                        onClicked: list.contentX = Math.max(0, list.contentX - 72)
                    }
                    ButtonScroll {
                        objectName: "scrollNext"
                        imageEnabled: "qrc:/rightButtonEnabled.png"
                        imageDisabled: "qrc:/rightButtonDisabled.png"
                        isEnabled: !list.atXEnd
                        onClicked: list.contentX = Math.min(list.contentWidth - list.width, list.contentX + 72)
                    }
                }
            }
        }
    }
}
