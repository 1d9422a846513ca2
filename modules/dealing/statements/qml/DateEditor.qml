import QtQuick 2.15
import QtQuick.Controls
import ZqComponent 1.0

// A date editor: the date as "dd.MM.yyyy" and, on a click, a calendar below its left edge.
DateEdit2 {
    id: editor

    property bool enabledEditor: true

    width: 110
    height: 22
    opacity: enabledEditor ? 1.0 : 0.5

    Rectangle {
        anchors.fill: parent
        color: "white"
        border.color: "#a6a6a6"
        radius: 2

        Text {
            objectName: "dateText"
            anchors.verticalCenter: parent.verticalCenter
            x: 4
            font.pixelSize: 13
            text: editor.date
        }
        MouseArea {
            objectName: "dateArea"
            anchors.fill: parent
            enabled: editor.enabledEditor
            onClicked: {
                grid.month = editor.currentDate().getMonth()
                grid.year = editor.currentDate().getFullYear()
                calendar.open()
            }
        }
    }
    Popup {
        id: calendar
        objectName: "calendar"
        x: editor.popupPosition().x
        y: editor.popupPosition().y
        width: 216
        height: 175
        padding: 4

        Column {
            anchors.fill: parent
            Row {
                spacing: 4
                Button {
                    objectName: "previousMonth"
                    width: 24
                    height: 20
                    text: "<"
                    onClicked: {
                        if (grid.month === 0) { grid.month = 11; grid.year -= 1 } else grid.month -= 1
                    }
                }
                Text {
                    width: 152
                    horizontalAlignment: Text.AlignHCenter
                    text: Qt.locale().standaloneMonthName(grid.month) + " " + grid.year
                }
                Button {
                    objectName: "nextMonth"
                    width: 24
                    height: 20
                    text: ">"
                    onClicked: {
                        if (grid.month === 11) { grid.month = 0; grid.year += 1 } else grid.month += 1
                    }
                }
            }
            MonthGrid {
                id: grid
                objectName: "monthGrid"
                width: parent.width
                height: parent.height - 20
                onClicked: function(date) {
                    editor.OnCurrentDateChanged(date)
                    calendar.close()
                }
            }
        }
    }
}
