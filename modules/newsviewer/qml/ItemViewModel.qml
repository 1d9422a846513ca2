import QtQuick 2.15
import ZqComponent 1.0 as Zq

// One title of the news panel: its letter, the headline with its links and the time.
Rectangle {
    id: row

    required property int index
    required property string description
    required property string dateTime
    property var panel: null
    readonly property bool current: ListView.isCurrentItem

    objectName: "itemDelegate" + row.index
    width: ListView.view ? ListView.view.width : 0
    height: headline.height + 14
    color: row.current ? "#e3e8ed" : "#fbfcfc"

    function reportHeight() {
        if (row.panel)
            row.panel.setModelHeight(row.index, row.height)
    }
    Component.onCompleted: row.reportHeight()
    onHeightChanged: row.reportHeight()
    onIndexChanged: row.reportHeight()

    Item {
        id: badgeCell
        width: 24
        height: parent.height

        Image {
            id: badge
            objectName: "badge"
            x: 7
            y: 6
            smooth: true
            source: row.current ? "qrc:/fv_news_selected.png" : "qrc:/fv_news.png"

            Text {
                objectName: "letter"
                y: 1
                anchors.horizontalCenter: parent.horizontalCenter
                text: String.fromCharCode("A".charCodeAt(0) + row.index)
                font.family: fontModel ? fontModel.GetFamily(Zq.FontModel.FontNewsFVIconLabel) : "Arial"
                font.pixelSize: fontModel ? fontModel.GetSize(Zq.FontModel.FontNewsFVIconLabel) : 9
                font.bold: fontModel ? fontModel.IsBold(Zq.FontModel.FontNewsFVIconLabel) : true
                color: row.current ? "#ffffff" : "#464545"
            }
        }
    }

    Item {
        id: middle
        x: 24
        width: row.width - 24 - 5
        height: parent.height

        Item {
            id: titleContainer
            y: 2
            width: parent.width
            height: headline.height
            opacity: 0.7

            Zq.QmlNewsTitleViewer {
                id: headline
                objectName: "headline"
                width: parent.width
                textFormat: Zq.QmlNewsTitleViewer.RichText
                text: row.description
                font: fontModel ? fontModel.GetFont(Zq.FontModel.FontNewsFVStandartLabel) : Qt.font({ "pixelSize": 12 })
                onIsMouseOverLinkChanged: QmlCursor.ChangeCursor(headline.isMouseOverLink ? "PointingHandCursor" : "ArrowCursor", headline)
            }
        }

        Text {
            objectName: "dateTime"
            x: 3
            anchors.top: titleContainer.bottom
            height: 14
            text: row.dateTime
            color: "#a9a9a9"
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignTop
            font: headline.font
            opacity: 0.7
        }
    }

    MouseArea {
        objectName: "rowMouse"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onClicked: function(mouse) {
            row.ListView.view.currentIndex = row.index
            viewModel.ItemClicked(row.index)
            row.forceActiveFocus()
            headline.onParentMousePress(mouse.x, mouse.y)
        }
        onDoubleClicked: viewModel.ItemDoubleClick(row.index)
    }
}
