import QtQuick 2.15

// A titled form: a 40-pixel blue header, the body and a 50-pixel footer over its picture.
// Return and Enter accept, Escape and Cancel reject.
Rectangle {
    id: layout

    property alias title: titleText.text
    property alias middleItem: middle
    property alias footerItem: footer

    signal acceptForm()
    signal rejectForm()

    focus: true
    color: "#ededed"

    Keys.onReturnPressed: acceptForm()
    Keys.onEnterPressed: acceptForm()
    Keys.onEscapePressed: rejectForm()
    Keys.onCancelPressed: rejectForm()

    Column {
        anchors.fill: parent

        Rectangle {
            width: parent.width
            height: 40
            color: "#4e637f"

            Text {
                id: titleText
                objectName: "title"
                anchors.verticalCenter: parent.verticalCenter
                x: 20
                color: "white"
                font.bold: true
                font.pixelSize: 14
            }
        }

        Item {
            id: middle
            width: parent.width
            height: layout.height - 40 - 50
        }

        Image {
            id: footer
            width: parent.width
            height: 50
            source: "qrc:/backgroundFooter.png"
            fillMode: Image.Stretch
        }
    }
}
