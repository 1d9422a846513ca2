import QtQuick 2.15

// The 2-pixel line between two sections of the status bar.
Image {
    width: 2
    height: parent ? parent.height : 26
    source: "qrc:/StatusBarSeparator.png"
    fillMode: Image.Stretch
}
