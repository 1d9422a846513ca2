import QtQuick 2.15

// A message layout: an icon on the left, the derived form's content on the right.
StandartBaseForm {
    id: messageForm

    property alias messageItem: message
    property alias iconWarning: icon

    width: 470
    height: row.height + footerContainer.height + topMargin + bottomMargin

    Row {
        id: row
        parent: bodyContainerWidthMargin
        width: parent.width

        Item {
            id: iconItem
            width: icon.width + messageForm.marginContainer
            height: Math.max(icon.height, message.height)

            Image {
                id: icon
                width: 52
                height: 44
                source: "qrc:/iconWarning.png"
                fillMode: Image.PreserveAspectFit
                smooth: true
            }
        }

        Item {
            id: message
            property int minHeight: icon.height
            property color gray: messageForm.gray
            property color black: messageForm.black
            width: row.width - iconItem.width
        }
    }
}
