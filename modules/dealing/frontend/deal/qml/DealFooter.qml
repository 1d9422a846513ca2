import QtQuick 2.15
import ZqComponent 1.0

// The footer of the deal forms: Cancel and the deal button, or the waiting label in the deal
// button's place, after the form's status and execution mode.
Item {
    id: footer

    property var model
    property string buttonAnchors: "CancelDeal"
    property string cancelText: translate ? translate.tr("id0001") : "Cancel"
    property int spacing: 164
    property bool isStateEnable: true
    property bool dealEnabled: true
    property string dealButtonTextInstantWait: typeTransaction
    property string waitingTextInstantProcess: textOf("id0701", "Placing the trade at")
    readonly property bool isCancelEnabled: model ? model.isCancelEnabled : false
    readonly property int pricePrecision: positionModel ? positionModel.precision : 2
    // Sell is 2 in every deal form.
    readonly property string typeTransaction: model && model.dealDirection === 2
        ? (translate ? translate.tr("id0712") : "Sell at") : (translate ? translate.tr("id0704") : "Buy at")
    readonly property string currentPrice: positionDescriptionModel ? positionDescriptionModel.price : ""
    readonly property bool dealButtonShown: state === "Wait" || state === "Requote" || state === "PriceReceived"
    readonly property bool dealButtonAvailable: dealButtonShown && dealButton.enabled

    signal dealClicked()
    signal cancelClicked()

    function textOf(key, english) { return translate ? translate.tr(key) : english }

    state: !isStateEnable || !model ? "Wait"
        : model.status === BaseDealForm.Cancel ? "Cancel"
        : isInstant ? (model.status === BaseDealForm.Process ? "Process"
            : model.status === BaseDealForm.Requote ? "Requote"
            : model.status === BaseDealForm.TimeOut ? "TimeOut" : "Wait")
        : (model.status === BaseDealForm.Process ? "Process"
            : model.status === BaseDealForm.ProcessGetPrice ? "PriceReceived"
            : model.status === BaseDealForm.ProcessAfterRequest ? "QuoteRequestProcess" : "Wait")

    states: [
        State {
            name: "Wait"
            PropertyChanges {
                target: dealButton
                text: isInstant ? footer.dealButtonTextInstantWait : footer.textOf("id0706", "Request price")
                price: isInstant ? footer.currentPrice : ""
            }
        },
        State {
            name: "Process"
            PropertyChanges {
                target: waiting
                text: isInstant ? footer.waitingTextInstantProcess + " " + footer.currentPrice
                    : footer.textOf("id0707", "Requesting price")
            }
        },
        State {
            name: "Requote"
            PropertyChanges {
                target: dealButton
                text: footer.textOf("id0702", "Price changed!") + " " + footer.typeTransaction
                price: footer.currentPrice
            }
        },
        State {
            name: "TimeOut"
            PropertyChanges { target: waiting; text: footer.textOf("id0705", "Quote waiting time expired") }
        },
        State {
            name: "PriceReceived"
            PropertyChanges { target: dealButton; text: footer.typeTransaction; price: footer.currentPrice }
        },
        State {
            name: "QuoteRequestProcess"
            PropertyChanges { target: waiting; text: footer.textOf("id0708", "Trade in process ...") }
        },
        State {
            name: "Cancel"
            PropertyChanges { target: waiting; text: footer.textOf("id0709", "Cancel operation") }
        }
    ]

    onStateChanged: {
        if (state === "Requote" || state === "PriceReceived")
            dealButton.startCountdown(baseDealForm.timeOut)
        else
            dealButton.stopCountdown()
    }

    IconTextButton {
        id: cancelButton
        objectName: "cancelButton"
        width: 98
        height: 23
        anchors.verticalCenter: parent.verticalCenter
        x: footer.buttonAnchors === "CancelDeal" ? 0 : footer.width - width
        enabled: footer.isCancelEnabled
        text: footer.cancelText
        onClicked: if (footer.isCancelEnabled) footer.cancelClicked()
    }

    RequoteDealButton {
        id: dealButton
        objectName: "dealButton"
        anchors.verticalCenter: parent.verticalCenter
        x: footer.buttonAnchors === "CancelDeal" ? cancelButton.width + footer.spacing : 0
        width: footer.width - cancelButton.width - footer.spacing
        visible: footer.dealButtonShown
        enabled: footer.dealEnabled
        pricePrecision: footer.pricePrecision
        onClicked: footer.dealClicked()
    }

    WaitingProcessElement {
        id: waiting
        objectName: "waitingLabel"
        anchors.verticalCenter: parent.verticalCenter
        x: dealButton.x
        width: dealButton.width
        visible: !footer.dealButtonShown
    }
}
