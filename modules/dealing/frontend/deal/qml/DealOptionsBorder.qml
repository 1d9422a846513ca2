import QtQuick 2.15
import ZqComponent 1.0

// The direction-and-size frame: its title, the form's own body and the summary of the trade.
Rectangle {
    id: border

    default property alias content: body.data

    height: 152
    color: "transparent"
    border.color: "#c8c8c8"
    radius: 3

    Text {
        objectName: "title"
        x: 8
        y: 6
        font.bold: true
        color: "#1a1a1a"
        text: translate ? translate.tr("id0804") : "Direction and size of trade"
    }
    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: 28
        anchors.bottomMargin: 30
        anchors.leftMargin: 8
        anchors.rightMargin: 8
    }
    Row {
        x: 8
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        spacing: 4

        Text {
            color: "#656565"
            text: (translate ? translate.tr("id0957") : "Summary of trade") + ":"
        }
        Text {
            objectName: "summary"
            font.bold: true
            color: "#1a1a1a"
            text: positionDescriptionModel ? positionDescriptionModel.resultDealDescription : ""
        }
        Rectangle {
            objectName: "hint"
            width: 14
            height: 14
            radius: 7
            color: "#2a528c"
            visible: positionDescriptionModel && positionDescriptionModel.resultDealHint.length > 0

            Text {
                anchors.centerIn: parent
                color: "white"
                font.pixelSize: 10
                font.bold: true
                text: "?"
            }
            MouseArea {
                id: hintMouse
                anchors.fill: parent
                hoverEnabled: true
            }
            ToolTipArea {
                visible: hintMouse.containsMouse
                text: positionDescriptionModel ? positionDescriptionModel.resultDealHint : ""
            }
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        spacing: 4
        visible: positionDescriptionModel && positionDescriptionModel.returnCommission.length > 0

        Text {
            color: "#656565"
            text: positionDescriptionModel ? positionDescriptionModel.returnCommissionLabel : ""
        }
        Text {
            objectName: "returnCommission"
            textFormat: Text.RichText
            text: positionDescriptionModel ? positionDescriptionModel.returnCommission : ""
        }
    }
}
