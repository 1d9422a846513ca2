import QtQuick 2.15
import ZqComponent 1.0

// The deal button: its text and the price, whose last digits are written large, and the
// countdown bar of a requote or a quoted price under it.
Rectangle {
    id: button

    property string text: ""
    property string price: ""
    property int pricePrecision: 2
    property bool countdownRunning: false
    property int countdownStep: 0

    signal clicked()

    // The countdown grows in 20 steps, one each timeOut / 20 ms, and stops at 99 %.
    function startCountdown(timeOut) {
        countdownStep = 0
        countdownTimer.interval = Math.max(1, Math.floor(timeOut / 20))
        countdownRunning = true
        countdownTimer.restart()
    }
    function stopCountdown() {
        countdownTimer.stop()
        countdownRunning = false
        countdownStep = 0
    }

    readonly property int bigDigits: Math.min(2, pricePrecision)
    readonly property string priceHead: price.length > bigDigits ? price.substring(0, price.length - bigDigits) : ""
    readonly property string priceTail: price.length > bigDigits ? price.substring(price.length - bigDigits) : price

    height: 30
    radius: 3
    color: !enabled ? "#c8c8c8" : mouse.pressed ? "#1f3f6e" : "#2a528c"

    Row {
        anchors.centerIn: parent
        spacing: 0

        Text {
            objectName: "dealButtonText"
            anchors.baseline: tail.baseline
            color: "white"
            font.pixelSize: 13
            font.bold: true
            text: button.text + (button.price.length > 0 ? " " + button.priceHead : "")
        }
        Text {
            id: tail
            objectName: "dealButtonPriceTail"
            color: "white"
            font.pixelSize: 18
            font.bold: true
            text: button.price.length > 0 ? button.priceTail : ""
        }
    }

    Rectangle {
        objectName: "countdown"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        height: 3
        visible: button.countdownRunning
        color: "#f0b400"
        width: button.width * Math.min(0.99, button.countdownStep / 20)
    }

    Timer {
        id: countdownTimer
        repeat: true
        onTriggered: {
            if (button.countdownStep < 20)
                ++button.countdownStep
            if (button.countdownStep >= 20)
                stop()
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: button.enabled
        hoverEnabled: true
        onEntered: QmlCursor.ChangeCursor("PointingHandCursor", parent)
        onExited: QmlCursor.ChangeCursor("ArrowCursor", parent)
        onClicked: button.clicked()
    }
}
