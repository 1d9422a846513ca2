import QtQuick 2.15
import ZqComponent 1.0

// One headline of the news table: the vote buttons, the date and the headline's fragments,
// whose links open in the system browser.
Rectangle {
    id: row

    required property int index
    required property int idNews
    required property int mark
    required property string dateNews
    required property var titleNews
    property bool isEvaluationNews: false
    property color colorBorder: "#e2e2e2"
    property string stringVoteFor: ""
    property string stringVoteAgainst: ""
    property GridView table

    height: 23
    color: "transparent"
    border.color: row.colorBorder
    border.width: 1

    function select() {
        newsModel.selectedIndex = row.index
        table.currentIndex = row.index
        table.forceActiveFocus()
    }

    MouseArea {
        objectName: "rowMouse"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: function(mouse) {
            row.select()
            if (mouse.button === Qt.RightButton) {
                var point = mapToItem(null, mouse.x, mouse.y)
                newsModel.SlotOnContextMenu(point.x, point.y)
            }
        }
        onDoubleClicked: function(mouse) {
            row.select()
            if (mouse.button === Qt.LeftButton)
                newsModel.ClickNews(row.idNews)
        }
    }

    Row {
        height: parent.height

        Item {
            objectName: "voteColumn"
            width: row.isEvaluationNews ? 219 : 0
            height: parent.height
            visible: row.isEvaluationNews

            Row {
                anchors.centerIn: parent
                spacing: 8

                VoteButton {
                    id: forButton
                    objectName: "voteFor"
                    checked: row.mark === NewsModel.MarkFirstCurrency
                    text: row.stringVoteFor + " " + newsModel.instrumentButtonTitle
                    side: "For"
                    onVoted: {
                        if (checked)
                            againstButton.checked = false
                        newsModel.ChangeMark(row.idNews, NewsModel.MarkFirstCurrency)
                        row.select()
                    }
                }
                VoteButton {
                    id: againstButton
                    objectName: "voteAgainst"
                    checked: row.mark === NewsModel.MarkSecondCurrency
                    text: row.stringVoteAgainst + " " + newsModel.instrumentButtonTitle
                    side: "Against"
                    onVoted: {
                        if (checked)
                            forButton.checked = false
                        newsModel.ChangeMark(row.idNews, NewsModel.MarkSecondCurrency)
                        row.select()
                    }
                }
            }
        }
        Rectangle { width: 1; height: parent.height; color: row.colorBorder }
        Item {
            width: 95
            height: parent.height
            Text {
                objectName: "date"
                anchors.right: parent.right
                anchors.rightMargin: 8
                y: 4
                opacity: 0.5
                wrapMode: Text.NoWrap
                text: row.dateNews
                font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartLabel) : 12
                font.family: fontModel ? fontModel.GetFamily(FontModel.FontStandartLabel) : ""
                font.bold: fontModel ? fontModel.IsBold(FontModel.FontStandartLabel) : false
            }
        }
        Rectangle { width: 1; height: parent.height; color: row.colorBorder }
        Item {
            id: titleColumn
            width: row.width - (row.isEvaluationNews ? 219 : 0) - 95 - 2
            height: parent.height
            clip: true

            Flow {
                objectName: "titleFlow"
                x: 8
                width: parent.width - 8 - 26
                anchors.verticalCenter: parent.verticalCenter

                Repeater {
                    model: row.titleNews
                    delegate: TitleFragment {
                        required property string modelData
                        fragment: modelData
                        onLinkClicked: row.select()
                    }
                }
            }
        }
    }
}
