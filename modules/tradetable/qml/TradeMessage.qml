import QtQuick 2.15
import ZqComponent 1.0 as Zq

// The question that takes the place of a button while a new price is offered.
Item {
    id: message

    property string title: ""
    property string question: ""

    width: 68
    height: 46

    Column {
        anchors.centerIn: parent
        spacing: 2
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: message.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: message.title
            color: "#4c4c4c"
            font.pixelSize: fontModel ? fontModel.GetSize(Zq.FontModel.FontTradeTableMessageLabel) : 10
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: message.question
            color: "#1a1a1a"
            font.pixelSize: fontModel ? fontModel.GetSize(Zq.FontModel.FontTradeTableQuestionLabel) : 15
        }
    }
}
