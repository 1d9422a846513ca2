import QtQuick 2.15
import ZqComponent 1.0

// The news window: the instrument choice, the table of the latest headlines with the user's
// votes, and the footer with the totals and the recommendation.
Rectangle {
    id: form

    property color colorBorder: "#e2e2e2"
    property int heightRowTable: 23
    property color colorVoteFor: "#259c30"
    property color colorVoteAgainst: "#cb2f2f"
    property string stringVoteFor: translate ? translate.tr("ne0005") : ""
    property string stringVoteAgainst: translate ? translate.tr("ne0006") : ""
    property bool isEvaluationNews: selector.indexSelected !== 0
    property alias table: grid
    property alias scrollArea: scroll

    width: 600
    height: 300
    color: "white"

    Component.onCompleted: selector.indexSelected = 0

    Image {
        id: bar
        objectName: "bar"
        width: parent.width
        height: 34
        fillMode: Image.TileHorizontally
        source: "qrc:/backgroundToolBarNews.png"

        Text {
            id: barLabel
            x: 10
            y: 11
            opacity: 0.9
            color: "black"
            text: (translate ? translate.tr("ne0001") : "") + ":"
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontNewsLabel) : 12
            font.family: fontModel ? fontModel.GetFamily(FontModel.FontNewsLabel) : ""
            font.bold: fontModel ? fontModel.IsBold(FontModel.FontNewsLabel) : false
        }

        QmlComboBox {
            id: selector
            objectName: "selector"
            anchors.left: barLabel.right
            anchors.leftMargin: 4
            y: 7
            width: 165
            height: 22
            model: instrumentsModel
            onIsIndexSelectedChanged: function(id) { newsFormModel.onCurrentInstrumentChanged(id) }
        }
    }

    BaseRowNewsTable {
        id: header
        objectName: "header"
        anchors.top: bar.bottom
        x: -1
        width: parent.width
        height: 30
        isHeaderTable: true
        isEvaluationNews: form.isEvaluationNews
        colorBorder: form.colorBorder
        textVote: form.isEvaluationNews && translate ? translate.tr("ne0002") : ""
        textDate: translate ? translate.tr("ne0003") : ""
        textTitle: translate ? translate.tr("ne0004") : ""
        onHeaderClicked: grid.forceActiveFocus()
    }

    ScrollArea {
        id: scroll
        objectName: "scrollArea"
        anchors.top: header.bottom
        x: -1
        width: parent.width
        height: form.height - bar.height - 30 - (footer.visible ? footer.height : 0) - line.height
        frame: false
        focus: true
        contentHeight: grid.contentHeight
        contentWidth: 0

        GridView {
            id: grid
            objectName: "table"
            width: scroll.width
            height: contentHeight
            cellWidth: width
            cellHeight: form.heightRowTable
            interactive: false
            model: newsModel
            currentIndex: newsModel.selectedIndex
            highlightFollowsCurrentItem: true
            highlightMoveDuration: 0
            highlight: Image {
                width: grid.width
                height: form.heightRowTable
                fillMode: Image.TileHorizontally
                source: "qrc:/backgroundCurrentRowTable.png"
            }
            onCurrentIndexChanged: forceActiveFocus()
            delegate: BaseRowBodyNewsTable {
                width: grid.width
                isEvaluationNews: form.isEvaluationNews
                colorBorder: form.colorBorder
                stringVoteFor: form.stringVoteFor
                stringVoteAgainst: form.stringVoteAgainst
                table: grid
            }

            Keys.onUpPressed: function(event) {
                if (currentIndex > 0) {
                    var hidden = Math.ceil(scroll.contentY / form.heightRowTable)
                    if (hidden === currentIndex)
                        scroll.contentY = (hidden - 1) * form.heightRowTable
                    currentIndex = currentIndex - 1
                }
                event.accepted = true
            }
            Keys.onDownPressed: function(event) {
                if (currentIndex < count - 1) {
                    var c = (scroll.contentY + scroll.height) / form.heightRowTable
                    if (Math.floor(c) - 1 === currentIndex)
                        scroll.contentY = scroll.contentY + (1 - (c - Math.floor(c))) * form.heightRowTable
                    currentIndex = currentIndex + 1
                }
                event.accepted = true
            }
        }
    }

    Rectangle {
        id: line
        anchors.top: scroll.bottom
        width: parent.width
        height: 1
        color: form.colorBorder
    }

    Item {
        id: footer
        objectName: "footer"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 29
        visible: form.isEvaluationNews

        Image {
            objectName: "footerPicture"
            anchors.fill: parent
            fillMode: Image.TileHorizontally
            source: newsModel.isStartVote ? "qrc:/backgroundFooterNews.png" : ""
        }

        Row {
            x: 9
            height: parent.height
            spacing: 0

            Row {
                spacing: 3
                anchors.verticalCenter: parent.verticalCenter
                FooterCaption { text: form.stringVoteFor + ":" }
                FooterValue { objectName: "totalFor"; text: newsModel.totalForMark; color: form.colorVoteFor }
            }
            Item { width: 32; height: 1 }
            Row {
                spacing: 3
                anchors.verticalCenter: parent.verticalCenter
                FooterCaption { text: form.stringVoteAgainst + ":" }
                FooterValue { objectName: "totalAgainst"; text: newsModel.totalAgainstMark; color: form.colorVoteAgainst }
            }
            Item { width: 38; height: 1 }
            Row {
                spacing: 4
                anchors.verticalCenter: parent.verticalCenter
                FooterCaption { text: (translate ? translate.tr("ne0007") : "") + ":" }
                FooterValue { objectName: "total"; text: newsModel.totalMark }
            }
            Item { width: 51; height: 1 }
            FooterValue {
                objectName: "recommendation"
                anchors.verticalCenter: parent.verticalCenter
                text: newsModel.recomendation
            }
        }
    }
}
