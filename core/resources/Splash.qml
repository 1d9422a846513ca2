import QtQuick 2.15

Rectangle {
    width: 481
    height: 269
    color: "transparent"

    Image {
        anchors.fill: parent
        source: "splash.png"
        smooth: true
    }

    Image {
        anchors.bottom: parent.bottom
        source: "bottomSplash.png"
        smooth: true
        z: 1
    }

    Text {
        objectName: "version"
        x: 14
        y: 237.8
        text: programmName + " " + programmVersion
        font.family: "Arial"
        font.pixelSize: 13
        color: "white"
        z: 1
    }

    Text {
        x: 15
        y: 252.4
        text: "\u00a9 Quorvel. All rights reserved."
        font.family: "Arial"
        font.pixelSize: 10
        color: "#ffbe48"
        z: 1
    }

    Image {
        x: 15
        y: 170
        source: "logoSplash.png"
        smooth: true
        z: 1
    }
}
