import QtQuick 2.15
import ZqComponent 1.0 as Zq

// One card of the grid: a delegate of TradeTableModel.
Item {
    id: card
    objectName: "tradeTableItemModel"

    readonly property bool instant: Number(isInstant) === 1
    readonly property int cardState: model.processState
    readonly property bool asking: cardState === Zq.ItemModel.ProcessState_Requote
        || cardState === Zq.ItemModel.ProcessState_Transaction
    readonly property string shownLot: model.lotValue
    readonly property string buttonsTip: instant ? translate.tr("tr0009") : translate.tr("tr0010")

    width: 160
    height: instant ? 99 : 117
    // Bound, not set by the states: a state's saved value of `enabled` is the effective one, so
    // a card that enters Processed while Disabled would keep its buttons off for good.
    enabled: cardState !== Zq.ItemModel.ProcessState_Disabled

    onShownLotChanged: lotBox.text = shownLot
    onStateChanged: {
        if (state === "Transaction" && model.priceLifeTime > 0) {
            progressLine.duration = model.priceLifeTime
            progressLine.start()
        }
    }
    Component.onCompleted: lotBox.text = shownLot

    Zq.QmlIntValidator {
        id: lotRange
        bottom: 0
        top: model.maximalLotValue
    }

    Image {
        id: backgroundLeft
        anchors.left: parent.left
        height: parent.height
        source: "qrc:/backgroundLeft.png"
    }
    Image {
        anchors.left: backgroundLeft.right
        anchors.right: backgroundRight.left
        height: parent.height
        fillMode: Image.Stretch
        source: "qrc:/backgroundMiddle.png"
    }
    Image {
        id: backgroundRight
        anchors.right: parent.right
        height: parent.height
        source: "qrc:/backgroundRight.png"
    }

    Column {
        anchors.fill: parent
        anchors.margins: 4

        Item {
            id: header
            objectName: "header"
            width: parent.width
            height: 22

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    source: model.leftImage
                    visible: model.leftImage !== ""
                }
                Text {
                    objectName: "description"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.RichText
                    text: TradeTableModel.HightlightUSD(model.description)
                    color: "#1a1a1a"
                    font.pixelSize: fontModel ? fontModel.GetSize(Zq.FontModel.FontTradeTableDescLabel) : 12
                }
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    source: model.rightImage
                    visible: model.rightImage !== ""
                }
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    source: model.direction
                }
            }

            Image {
                id: closeImage
                objectName: "closeImage"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/closeInstrument.png"
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -3
                    onClicked: {
                        if (card.cardState === Zq.ItemModel.ProcessState_Enabled)
                            TradeTableModel.CloseItemClicked(index)
                    }
                }
            }
        }

        Item {
            id: middleRow
            objectName: "middleRow"
            width: parent.width
            height: 18
            visible: !card.instant

            Rectangle {
                id: fixedPrice
                objectName: "fixedPriceLabel"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: fixedPriceText.width + 10
                height: 16
                radius: 8
                color: "#e9edf2"
                Text {
                    id: fixedPriceText
                    anchors.centerIn: parent
                    text: translate.tr("tr0001")
                    font.pixelSize: fontModel ? fontModel.GetSize(Zq.FontModel.FontTradeTableLabel) : 11
                }
            }
            ProgressRectangles {
                id: progressSquares
                objectName: "progressSquares"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: false
                text: translate.tr("tr0002")
            }
            ProgressColorLine {
                id: progressLine
                objectName: "progressLine"
                anchors.left: fixedPrice.right
                anchors.leftMargin: 4
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: false
                text: translate.tr("tr0003")
            }
        }

        Item {
            id: buttonsRow
            objectName: "buttonsRow"
            width: parent.width
            height: 46
            enabled: card.cardState !== Zq.ItemModel.ProcessState_Processed

            TradeButton {
                id: sellButton
                objectName: "sellButton"
                anchors.left: parent.left
                visible: !card.asking || model.dealDirection === "Sell"
                typeText: translate.tr("tr0005")
                leftPart: model.quoteLeftPart
                middlePart: model.quoteMiddlePart
                rightPart: model.quoteRightPart
                colour: card.asking ? "Neutral" : model.quoteDirection
                toolTip: card.buttonsTip
                onDoubleClicked: TradeTableModel.SellClicked(index, TradeTableModel.ToLongLong(lotBox.text))
            }
            TradeMessage {
                objectName: "sellQuestion"
                anchors.left: parent.left
                visible: card.asking && model.dealDirection !== "Sell"
                title: card.instant ? translate.tr("tr0008") : ""
                question: card.instant ? translate.tr("tr0005") + "?" : ""
            }
            Rectangle {
                id: spreadBox
                objectName: "spreadBox"
                anchors.centerIn: parent
                width: 20
                height: 16
                color: "white"
                visible: !card.asking
                Text {
                    anchors.centerIn: parent
                    text: model.spread
                    font.pixelSize: fontModel ? fontModel.GetSize(Zq.FontModel.FontTradeTableSpreadLabel) : 9
                }
            }
            TradeButton {
                id: buyButton
                objectName: "buyButton"
                anchors.right: parent.right
                alignRight: true
                visible: !card.asking || model.dealDirection === "Buy"
                typeText: translate.tr("tr0004")
                leftPart: model.quoteLeftPart
                middlePart: model.quoteMiddlePart
                rightPart: model.quoteRightPart
                colour: card.asking ? "Neutral" : model.quoteDirection
                toolTip: card.buttonsTip
                onDoubleClicked: TradeTableModel.BuyClicked(index, TradeTableModel.ToLongLong(lotBox.text))
            }
            TradeMessage {
                objectName: "buyQuestion"
                anchors.right: parent.right
                visible: card.asking && model.dealDirection !== "Buy"
                title: card.instant ? translate.tr("tr0008") : ""
                question: card.instant ? translate.tr("tr0004") + "?" : ""
            }
        }

        Item {
            id: lotRow
            objectName: "lotRow"
            width: parent.width
            height: 27

            Text {
                id: lotLabel
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: translate.tr("tr0006") + ":"
                font.pixelSize: fontModel ? fontModel.GetSize(Zq.FontModel.FontTradeTableLabel) : 11
            }
            Zq.StandartBaseEditableComboBox {
                id: lotBox
                objectName: "lotBox"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 99
                height: 18
                enabled: card.cardState === Zq.ItemModel.ProcessState_Enabled
                model: TradeTableModel.GetLotsComboBoxModel(index)
                onTextEdited: {
                    if (TradeTableModel.ToLongLong(text) > lotRange.top)
                        text = String(lotRange.top)
                    else if (TradeTableModel.ToLongLong(text) < lotRange.bottom)
                        text = String(lotRange.bottom)
                    TradeTableModel.SetLotValue(index, text)
                }
            }
        }
    }

    states: [
        State {
            name: "Enabled"
            when: card.cardState === Zq.ItemModel.ProcessState_Enabled
        },
        State {
            name: "Requote"
            when: card.cardState === Zq.ItemModel.ProcessState_Requote
        },
        State {
            name: "Processed"
            when: card.cardState === Zq.ItemModel.ProcessState_Processed
            PropertyChanges { target: header; opacity: 0.5 }
            PropertyChanges { target: buttonsRow; opacity: 0.3 }
            PropertyChanges { target: lotRow; opacity: 0.3 }
            PropertyChanges { target: fixedPrice; opacity: 0.3 }
            PropertyChanges { target: progressSquares; visible: true }
        },
        State {
            name: "Transaction"
            when: card.cardState === Zq.ItemModel.ProcessState_Transaction
            PropertyChanges { target: fixedPrice; opacity: 0.3 }
            PropertyChanges { target: progressLine; visible: true }
        },
        State {
            name: "Disabled"
            when: card.cardState === Zq.ItemModel.ProcessState_Disabled
            PropertyChanges { target: header; opacity: 0.5 }
            PropertyChanges { target: buttonsRow; opacity: 0.3 }
            PropertyChanges { target: lotRow; opacity: 0.3 }
            PropertyChanges { target: fixedPrice; opacity: 0.3 }
        }
    ]
}
