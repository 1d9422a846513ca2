import QtQuick 2.15
import ZqComponent 1.0

// A table with a header row of titles and a scrolled list of body rows.
Rectangle {
    id: table

    property alias model: rows.model
    property alias delegate: rows.delegate
    property var titles: []

    border.color: "#e2e2e2"

    Row {
        id: header
        x: 1
        y: 1
        width: parent.width - 2
        height: 31

        Repeater {
            model: table.titles

            Item {
                required property string modelData
                width: header.width / table.titles.length
                height: header.height

                Image {
                    anchors.fill: parent
                    source: "qrc:/quotes/backgroundHeader.png"
                }

                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.color: "#a6a6a6"
                }

                Text {
                    anchors.fill: parent
                    anchors.margins: 5
                    text: parent.modelData
                    color: "#1a1a1a"
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontHeaderTable) : 12
                    font.family: fontModel ? fontModel.GetFamily(FontModel.FontHeaderTable) : ""
                }
            }
        }
    }

    ListView {
        id: rows
        objectName: "tableRows"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 1
        clip: true
    }
}
