import QtQuick 2.15

// A rich-text tool tip above its parent.
Rectangle {
    id: tip

    property alias text: label.text

    x: -width / 2
    y: -height - 4
    z: 10
    width: 300
    height: label.height + 12
    color: "#fffff0"
    border.color: "#a9a9a9"

    Text {
        id: label
        x: 6
        y: 6
        width: tip.width - 12
        wrapMode: Text.WordWrap
        textFormat: Text.RichText
        font.pixelSize: 11
    }
}
