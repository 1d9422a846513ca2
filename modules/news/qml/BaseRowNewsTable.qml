import QtQuick 2.15
import ZqComponent 1.0

// The column headings of the news table: vote, date and headline, with dividers between them.
Image {
    id: row

    property bool isHeaderTable: false
    property bool isEvaluationNews: false
    property color colorBorder: "#e2e2e2"
    property string textVote: ""
    property string textDate: ""
    property string textTitle: ""

    signal headerClicked()

    width: parent ? parent.width + 1 : 0
    height: 35
    fillMode: Image.TileHorizontally
    source: "qrc:/backgroundHeaderNewsTable.png"

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: row.colorBorder
        border.width: row.isHeaderTable ? 0 : 1
    }

    Row {
        height: parent.height

        HeaderText {
            objectName: "voteHeading"
            width: row.isEvaluationNews ? 219 : 0
            leftPadding: 11
            rightPadding: 10
            text: row.textVote
        }
        Divider { height: row.height - 2 }
        HeaderText {
            objectName: "dateHeading"
            width: 95
            leftPadding: 10
            rightPadding: 9
            horizontalAlignment: Text.AlignRight
            text: row.textDate
        }
        Divider { height: row.height - 2 }
        HeaderText {
            objectName: "titleHeading"
            width: 300
            leftPadding: 8
            rightPadding: 10
            text: row.textTitle
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: row.headerClicked()
    }
}
