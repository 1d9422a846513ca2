import QtQuick 2.15

// The one-pixel divider between two columns of a table.
Image {
    width: 1
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    source: "qrc:/SplitterTablePosition.png"
    fillMode: Image.Stretch
}
