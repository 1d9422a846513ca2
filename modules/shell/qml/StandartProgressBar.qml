import QtQuick 2.15

// A rounded bar filled from the left to current / total.
Rectangle {
    id: bar

    property int current: 0
    property int total: 100
    property real fraction: total <= 0 || current <= 0 ? 0 : (current >= total ? 1 : current / total)

    width: 150
    height: 13
    radius: 4
    border.width: 1
    border.color: "#9a9999"
    color: "transparent"

    Item {
        id: area
        x: 1
        width: bar.width - 1
        height: bar.height - 1
        anchors.verticalCenter: parent.verticalCenter

        Rectangle {
            id: fill
            width: Math.floor(area.width * bar.fraction)
            height: area.height
            radius: bar.radius
            color: "#bac6d5"
        }

        // Squares the fill's right end unless the fill is within a radius of either end.
        Rectangle {
            visible: fill.width >= bar.radius && fill.width <= area.width - bar.radius
            x: fill.width - bar.radius
            width: bar.radius
            height: area.height
            color: fill.color
        }
    }
}
