import QtQuick 2.15

// One body row of a settings table; even rows are shaded.
Rectangle {
    property int rowIndex: 0

    height: 28
    color: rowIndex % 2 === 0 ? "#e3e8ed" : "white"
}
