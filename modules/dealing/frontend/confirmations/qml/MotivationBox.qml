import QtQuick 2.15
import ZqComponent 1.0

// The server's motivation text in a pale yellow box; its links show a pointing hand.
Rectangle {
    id: box

    property string message: ""

    height: text.height + 16
    color: "#FFFCC6"

    Rectangle {
        width: parent.width
        height: 1
        color: "#EFE7A9"
    }

    QmlTextEdit {
        id: text
        objectName: "motivation"
        x: 8
        y: 8
        width: box.width - 16
        textFormat: QmlTextEdit.RichText
        heightAutoAdjust: true
        text: box.message
        onIsMouseOverLinkChanged: QmlCursor.ChangeCursor(isMouseOverLink ? "PointingHandCursor" : "ArrowCursor")
    }
}
