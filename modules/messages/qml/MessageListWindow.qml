import QtQuick
import ZqComponent 1.0

// The mailbox: the messages newest first on the left, the selected one's body on the right.
Rectangle {
    id: root
    width: 970
    height: 443
    color: "#bfbfbf"
    focus: true
    Keys.onEscapePressed: MsgListWnd.CloseWindow()

    // The forms' fonts of the module's font model; a family of "" is the application's.
    function family(code) { return fontModel ? fontModel.GetFamily(code) : "" }
    function pixels(code) { return fontModel && fontModel.GetSize(code) > 0 ? fontModel.GetSize(code) : 12 }
    function bold(code) { return fontModel ? fontModel.IsBold(code) : false }

    QmlContextMenu {
        id: messageMenu
        objectName: "messageMenu"
        onItemSelected: function(id) { MsgListWnd.OnMessageMenuItemClicked(id) }
    }

    Rectangle {
        id: leftPanel
        objectName: "leftPanel"
        x: 0
        y: 0
        width: 240
        height: parent.height - 14
        color: "#ededed"

        Rectangle {
            id: topBar
            width: parent.width
            height: 32
            color: "#ededed"

            Rectangle {
                id: selectAll
                objectName: "selectAllCheckBox"
                property bool isChecked: false
                property bool enabled: myModel ? myModel.RowCount > 0 : false
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                border.color: enabled ? "#555555" : "#aaaaaa"
                color: isChecked ? "#3875d7" : "#ffffff"
                onIsCheckedChanged: MsgListWnd.checkAllMessages(isChecked)
                onEnabledChanged: {
                    if (!enabled)
                        isChecked = false
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: selectAll.enabled
                    onClicked: selectAll.isChecked = !selectAll.isChecked
                }
            }

            Rectangle {
                id: removeButton
                objectName: "removeButton"
                x: parent.width - width - 8
                anchors.verticalCenter: parent.verticalCenter
                width: 81
                height: 21
                radius: 3
                color: "#dddddd"
                border.color: "#999999"
                Text {
                    anchors.centerIn: parent
                    font.family: root.family(FontModel.FontMSStandartLabel)
                    font.pixelSize: root.pixels(FontModel.FontMSStandartLabel)
                    // Without its translation the module answers the key.
                    text: {
                        const word = translate ? translate.tr("ms0002") : "";
                        return word && word !== "ms0002" ? word : "Remove";
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: MsgListWnd.DeleteCheckedMessages()
                }
            }
        }

        Rectangle {
            id: topLine
            y: topBar.height
            width: parent.width
            height: 1
            color: "#bbc3cb"
        }

        ListView {
            id: list
            objectName: "messageList"
            y: topLine.y + 1
            width: parent.width
            height: parent.height - y
            clip: true
            interactive: false
            model: myModel
            keyNavigationEnabled: true
            property int selected: myModel ? myModel.SelectedIndex : -1
            Component.onCompleted: currentIndex = selected
            onSelectedChanged: {
                if (currentIndex !== selected)
                    currentIndex = selected
            }
            onCurrentIndexChanged: {
                if (myModel && currentIndex >= 0 && currentIndex !== myModel.SelectedIndex) {
                    myModel.SelectedIndex = currentIndex
                    MsgListWnd.MarkSelectedMessageRead()
                }
            }
            // A removed row shrinks away before it goes.
            remove: Transition {
                NumberAnimation { property: "height"; to: 0; duration: 250; easing.type: Easing.InOutQuad }
            }
            delegate: Rectangle {
                id: row
                objectName: "messageRow" + ID
                width: ListView.view.width
                height: Math.max(headerText.height + timeText.height + 15, 40)
                color: ListView.isCurrentItem ? "#3875d7" : "#fbfcfc"
                clip: true
                Component.onCompleted: myModel.SetItemHeight(index, height)
                onHeightChanged: if (index >= 0) myModel.SetItemHeight(index, height)

                Rectangle {
                    id: rowCheck
                    objectName: "rowCheck" + ID
                    x: 8
                    y: 5
                    width: 14
                    height: 14
                    border.color: "#555555"
                    color: isChecked ? "#3875d7" : "#ffffff"
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            list.currentIndex = index
                            MsgListWnd.SetCheckedMessage(ID, !isChecked)
                        }
                    }
                }
                Image {
                    id: readIcon
                    x: 27
                    y: 7
                    source: read ? "qrc:/read.png" : "qrc:/unread.png"
                }
                Text {
                    id: headerText
                    x: 48
                    y: 5
                    width: row.width - x - 30
                    // A page's title is text: markup in it shows as written and loads nothing.
                    text: Header
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: root.family(FontModel.FontMSStandartLabel)
                    font.pixelSize: root.pixels(FontModel.FontMSStandartLabel)
                    font.bold: root.bold(FontModel.FontMSStandartLabel)
                    color: row.ListView.isCurrentItem ? "white" : "black"
                }
                Text {
                    id: timeText
                    x: 48
                    y: headerText.y + headerText.height
                    text: timeString
                    font.family: root.family(FontModel.FontMSDateLabel)
                    font.pixelSize: root.pixels(FontModel.FontMSDateLabel)
                    font.bold: root.bold(FontModel.FontMSDateLabel)
                    color: row.ListView.isCurrentItem ? "white" : "#666666"
                }
                Image {
                    x: row.width - 23
                    y: 5
                    source: iconType === 0 ? (row.ListView.isCurrentItem ? "qrc:/exclamIconCurrent.png" : "qrc:/exclamIcon.png")
                          : iconType === 1 ? (row.ListView.isCurrentItem ? "qrc:/questIconCurrent.png" : "qrc:/questIcon.png")
                          : ""
                }
                Rectangle {
                    y: row.height - 1
                    width: row.width
                    height: 1
                    color: "#dcdcdc"
                }
                MouseArea {
                    anchors.fill: parent
                    anchors.leftMargin: 25
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: function(mouse) {
                        list.forceActiveFocus()
                        var wasCurrent = list.currentIndex === index
                        list.currentIndex = index
                        // The row the window opens on is read by a click on it as well.
                        if (wasCurrent && mouse.button === Qt.LeftButton)
                            MsgListWnd.MarkSelectedMessageRead()
                        if (mouse.button === Qt.RightButton) {
                            MsgListWnd.UpdateMessageMenuModel()
                            var p = mapToItem(root, mouse.x, mouse.y)
                            messageMenu.setModel(messageContextMenuModel)
                            messageMenu.showPopup(p.x, p.y)
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: rightPanel
        x: leftPanel.width + 7
        width: parent.width - x
        height: parent.height - 14
        color: "#b2b8c1"

        QmlWebView {
            id: body
            objectName: "rightPanelBody"
            x: 15
            y: 15
            width: parent.width - 30
            height: parent.height - 15 - ignoreBar.height
            html: MsgListWnd.GuardPage(myModel ? myModel.SelectedMessageBody : "")
            onLinkTextClicked: function(link) { MsgListWnd.linkClicked(link) }
        }

        Rectangle {
            id: ignoreBar
            y: parent.height - height
            width: parent.width
            height: 26
            color: "white"

            Rectangle {
                id: ignoreBox
                objectName: "ignoreCheckBox"
                x: 15
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                border.color: MsgListWnd.ignoreMessagesEnabled ? "#555555" : "#aaaaaa"
                color: MsgListWnd.ignoreMessages ? "#3875d7" : "#ffffff"
                MouseArea {
                    anchors.fill: parent
                    enabled: MsgListWnd.ignoreMessagesEnabled
                    onClicked: MsgListWnd.setIgnoreMessages(!MsgListWnd.ignoreMessages)
                }
            }
            Text {
                objectName: "ignoreLabel"
                x: 36
                anchors.verticalCenter: parent.verticalCenter
                text: MsgListWnd.ignoreMessagesLabel
                font.family: root.family(FontModel.FontMSStandartLabel)
                font.pixelSize: root.pixels(FontModel.FontMSStandartLabel)
                color: MsgListWnd.ignoreMessagesEnabled ? "black" : "gray"
                MouseArea {
                    anchors.fill: parent
                    enabled: MsgListWnd.ignoreMessagesEnabled
                    onClicked: MsgListWnd.setIgnoreMessages(!MsgListWnd.ignoreMessages)
                }
            }
        }
    }
}
