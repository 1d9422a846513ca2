import QtQuick 2.15
import ZqComponent 1.0

// The frame both login panels share: shadow, light face, picture, logo, name and version.
BorderImage {
    id: frame

    default property alias content: contentArea.data

    width: 545
    height: 302
    // The shadow's edges and middle are even: the picture is its corners around 64 even rows and
    // columns, which repeat (stretched, the renderer's filtering moves some of their pixels).
    source: "qrc:/backgroundShadow.png"
    border { left: 20; top: 20; right: 20; bottom: 20 }
    horizontalTileMode: BorderImage.Repeat
    verticalTileMode: BorderImage.Repeat

    Rectangle {
        anchors.fill: parent
        anchors.margins: 20
        color: "#f1f1f1"
        radius: 5

        Image {
            anchors.right: parent.right
            width: 290
            height: 262
            source: "qrc:/backgroundAuthorization.png"
            fillMode: Image.PreserveAspectCrop
            clip: true
        }
    }

    Image {
        x: 30
        y: 30
        width: 31
        height: 33
        source: "qrc:/Solvane32.png"
    }

    Text {
        x: 66
        y: 30
        textFormat: Text.RichText
        text: "<font color=\"#19839b\">Sol</font><font color=\"#1a1a1a\">vane</font>"
        font.pixelSize: 22
        font.bold: true
    }

    Text {
        x: 166
        y: 34
        text: programmVersion
        color: "#1a1a1a"
        font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartLabel) : 12
    }

    Item {
        id: contentArea
        anchors.fill: parent
    }
}
