import QtQuick 2.15
import QtQuick.Controls 2.15
import ZqComponent 1.0 as Zq

// A Sell or Buy button: the price in three parts over the deal type, coloured by the quote's
// direction. Only a double click deals.
Item {
    id: button

    property string typeText: ""
    property string leftPart: ""
    property string middlePart: ""
    property string rightPart: ""
    property string colour: "Neutral"
    property bool alignRight: false
    property string toolTip: ""
    readonly property string imageColour: colour === "Up" ? "Green" : (colour === "Down" ? "Red" : "Gray")
    readonly property string face: mouse.pressed ? "Hover" : "Normal"
    signal doubleClicked()

    width: 68
    height: 46
    opacity: enabled ? 1.0 : 0.3
    ToolTip.visible: mouse.containsMouse && toolTip !== ""
    ToolTip.text: toolTip
    ToolTip.delay: 500

    Image {
        id: left
        anchors.left: parent.left
        height: parent.height
        source: "qrc:/left" + button.face + button.imageColour + "Button.png"
    }
    Image {
        anchors.left: left.right
        anchors.right: right.left
        height: parent.height
        fillMode: Image.Stretch
        source: "qrc:/middle" + button.face + button.imageColour + "Button.png"
    }
    Image {
        id: right
        anchors.right: parent.right
        height: parent.height
        source: "qrc:/right" + button.face + button.imageColour + "Button.png"
    }

    Text {
        id: type
        anchors.top: parent.top
        anchors.topMargin: 3
        anchors.left: button.alignRight ? undefined : parent.left
        anchors.right: button.alignRight ? parent.right : undefined
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        text: button.typeText
        color: "white"
        font.pixelSize: fontModel ? fontModel.GetSize(Zq.FontModel.FontTypeDealTradeButton) : 10
        font.bold: fontModel ? fontModel.IsBold(Zq.FontModel.FontTypeDealTradeButton) : true
    }

    Row {
        anchors.top: type.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        Text {
            anchors.bottom: large.bottom
            anchors.bottomMargin: 3
            text: button.leftPart
            color: "white"
            font.pixelSize: fontModel ? fontModel.GetSize(Zq.FontModel.FontValuePriceTradeButton) : 12
        }
        Text {
            id: large
            objectName: "largePart"
            text: button.middlePart
            color: "white"
            font.pixelSize: fontModel ? fontModel.GetSize(Zq.FontModel.FontLargeValuePriceTradeButton) : 23
        }
        Text {
            anchors.top: large.top
            text: button.rightPart
            color: "white"
            font.pixelSize: fontModel ? fontModel.GetSize(Zq.FontModel.FontValuePriceTradeButton) : 12
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 3
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 4
        height: 2
        color: button.colour === "Up" ? "#9ace59" : (button.colour === "Down" ? "#f58159" : "#cad2dd")
    }
    Rectangle {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 4
        height: 2
        color: button.colour === "Up" ? "#659a23" : (button.colour === "Down" ? "#c24a21" : "#969eaa")
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: button.enabled
        hoverEnabled: true
        onDoubleClicked: button.doubleClicked()
    }
}
