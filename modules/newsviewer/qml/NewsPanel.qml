import QtQuick 2.15
import ZqComponent 1.0 as Zq

// The titles of the chart's news beside the chart, newest first, or the notice of a period too
// coarse for news.
Rectangle {
    id: root

    readonly property int headerHeight: 26

    color: "#fbfcfc"

    // The rows' heights by index, for scrolling a row to the top.
    property var rowHeights: ({})

    function setModelHeight(index, height) {
        root.rowHeights[index] = height
    }
    function getHeight(index) {
        return root.rowHeights[index] === undefined ? 0 : root.rowHeights[index]
    }
    function deleteItem(index) {
        delete root.rowHeights[index]
    }

    Text {
        id: header
        objectName: "header"
        x: 5
        y: 5
        height: root.headerHeight
        text: newsTranslateHeader
        font.family: fontModel ? fontModel.GetFamily(Zq.FontModel.FontNewsFVTitleLabel) : "Arial"
        font.pixelSize: fontModel ? fontModel.GetSize(Zq.FontModel.FontNewsFVTitleLabel) : 13
        font.bold: fontModel ? fontModel.IsBold(Zq.FontModel.FontNewsFVTitleLabel) : true
        color: "#546a8b"
    }

    Text {
        id: notice
        objectName: "notice"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        wrapMode: Text.WordWrap
        text: newsSpecialMessage
        font.family: fontModel ? fontModel.GetFamily(Zq.FontModel.FontNewsFVStandartLabel) : "Arial"
        font.pixelSize: fontModel ? fontModel.GetSize(Zq.FontModel.FontNewsFVStandartLabel) : 12
        font.bold: fontModel ? fontModel.IsBold(Zq.FontModel.FontNewsFVStandartLabel) : false
        color: "#1a1a1a"
        visible: viewModel.isBigTimeframe
    }

    Zq.ScrollArea {
        id: area
        objectName: "scrollArea"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: root.height - root.headerHeight
        frame: false
        visible: !viewModel.isBigTimeframe
        contentHeight: list.height + 5

        ListView {
            id: list
            objectName: "list"
            width: list.height >= area.height ? area.width - 16 : area.width
            height: list.contentHeight
            interactive: false
            model: viewModel
            currentIndex: -1
            delegate: ItemViewModel {
                panel: root
            }
        }
    }

    // A headline that comes in on top pushes the rows down: the view moves with them, so the rows
    // the user scrolled to stay where they are.
    function keepPlace() {
        list.forceLayout()
        var top = list.itemAtIndex(0)
        if (top)
            area.contentY = Math.min(area.contentY + top.height, Math.max(0, area.contentHeight - area.height))
    }

    Connections {
        target: viewModel
        function onRowsInserted(parent, first, last) {
            if (first === 0 && area.contentY > 0)
                root.keepPlace()
        }
        function onCurrentIndexChangedByModule(index) {
            list.currentIndex = index
            if (index < 0)
                return
            list.positionViewAtIndex(index, ListView.Contain)
            var top = 0
            for (var i = 0; i < index; ++i)
                top += root.getHeight(i)
            area.contentY = Math.max(0, Math.min(top, area.contentHeight - area.height))
        }
    }
}
