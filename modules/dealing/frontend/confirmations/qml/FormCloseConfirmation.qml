import QtQuick 2.15
import ZqComponent 1.0

// The closed position's result: profit or loss, commission, payback and total; a profit may be
// shared.
StandartBaseForm {
    id: form

    function closeForm() { closeConfirmationModel.CloseForm() }
    function money(value) { return conversionModel.ToColoredString(value, 2) }

    width: 400
    height: column.height + footerContainer.height + topMargin + bottomMargin

    onAcceptForm: closeForm()
    onRejectForm: closeForm()

    Column {
        id: column
        parent: form.bodyContainerWidthMargin
        width: parent.width
        spacing: 6

        Text {
            objectName: "summaryTitle"
            color: form.black
            font.bold: true
            text: (translate ? translate.tr("id0351") : "Trade Summary") + ":"
        }
        Text {
            objectName: "operation"
            width: parent.width
            wrapMode: Text.WordWrap
            color: form.black
            text: closeConfirmOperation
        }
        Text {
            objectName: "price"
            visible: typeof isInstant !== "undefined" && isInstant === true
            color: form.black
            text: (translate ? translate.tr("id0356") : "Price at the time of trade") + ": " + currentPrice
        }
        ConfirmationRow {
            objectName: "profitLoss"
            title: profitLossValueTitle + ":"
            value: form.money(profitLossValue)
            valueFormat: Text.RichText
        }
        ConfirmationRow {
            objectName: "totalCommission"
            title: (translate ? translate.tr("id0361") : "Total commission, $") + ":"
            value: form.money(totalCommission)
            valueFormat: Text.RichText
        }
        ConfirmationRow {
            objectName: "payback"
            title: (translate ? translate.tr("id0357") : "Commission Payback, $") + ":"
            value: form.money(returnedCommission)
            valueFormat: Text.RichText
            titleIsLink: true
            onTitleClicked: closeConfirmationModel.ShowReturnCommissionHelp()
        }
        Rectangle {
            width: parent.width
            height: 1
            color: "#c8c8c8"
        }
        ConfirmationRow {
            objectName: "total"
            title: (translate ? translate.tr("id0362") : "Total, $") + ":"
            value: form.money(totalResultValue)
            valueFormat: Text.RichText
        }
        Rectangle {
            width: parent.width
            height: 1
            visible: isProfitTotalResult
            color: "#c8c8c8"
        }
        Row {
            objectName: "share"
            visible: isProfitTotalResult && isSocialGeneralLink
            spacing: 8

            Text {
                anchors.verticalCenter: parent.verticalCenter
                color: form.black
                text: (translate ? translate.tr("id0363") : "Share") + ":"
            }
            Repeater {
                model: [
                    { name: "facebook", site: FormCloseConfirmation.FacebookSocialSite, colour: "#3b5998", letter: "f" },
                    { name: "twitter", site: FormCloseConfirmation.TwitterSocialSite, colour: "#1da1f2", letter: "t" },
                    { name: "vkontakte", site: FormCloseConfirmation.VkontakteSocialSite, colour: "#4a76a8", letter: "B" }
                ]
                delegate: Rectangle {
                    objectName: modelData.name
                    width: 24
                    height: 24
                    radius: 4
                    color: modelData.colour

                    Text {
                        anchors.centerIn: parent
                        color: "white"
                        font.bold: true
                        text: modelData.letter
                    }
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: QmlCursor.ChangeCursor("PointingHandCursor", parent)
                        onExited: QmlCursor.ChangeCursor("ArrowCursor", parent)
                        onClicked: closeConfirmationModel.ShareResultForSocial(modelData.site)
                    }
                }
            }
        }
        MotivationBox {
            objectName: "motivationBox"
            width: parent.width
            visible: isMotivationResult
            message: mt4MotivationMessage
        }
    }

    Text {
        objectName: "reportLink"
        parent: form.footerContainer
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        color: "#2a528c"
        font.underline: true
        text: translate ? translate.tr("id0360") : "Transaction report"

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: QmlCursor.ChangeCursor("PointingHandCursor", parent)
            onExited: QmlCursor.ChangeCursor("ArrowCursor", parent)
            onClicked: { closeConfirmationModel.ShowTransactionsReport(); form.closeForm() }
        }
    }

    IconTextButton {
        objectName: "closeButton"
        parent: form.footerContainer
        width: 85
        height: 23
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: translate ? translate.tr("id0005") : "Close"
        onClicked: form.closeForm()
    }
}
