import QtQuick 2.15
import QtQuick.Controls 2.15
import ZqComponent 1.0

// The position size: a slider over the divisions of the largest lot, the optimal zone and the lot
// field. The handle snaps to the marks; the field and the handle follow each other.
Item {
    id: box

    property bool active: false
    property string instrumentName: ""
    property alias lotText: lotInput.text
    // What is wrong with the typed size, named beside the box; Next waits until it is dealt as typed.
    readonly property string lotWarning: dealWizardModel.GetLotWarning(lotInput.text,
        sliderDivisionsModel.minimalLotValue, sliderDivisionsModel.maximalLotValue)
    readonly property bool isLotValid: lotInput.acceptableInput && conversionModel.ToLongLong(lotInput.text) > 0
        && lotWarning.length === 0
    // Recalculations so far, kept up to 5: from the second on the handle goes to the typed lot.
    property int recalculations: 0
    readonly property int labelWidth: 81
    readonly property int trackWidth: 332
    readonly property int handleWidth: 17
    readonly property int expectedCount: 31
    readonly property real pitch: (trackWidth - handleWidth) / (expectedCount - 1)
    property int lowestRow: -1
    property int highestRow: -1
    property bool movingFromField: false
    property var chosenLotTitles: []
    readonly property bool handleInOptimalZone: slider.value >= zone.from && slider.value <= zone.to

    function model() { return sliderDivisionsModel }
    function rowsValid() { return lowestRow >= 0 && highestRow >= lowestRow }
    function withinBounds(lot) {
        var m = model()
        return m.maximalMultiplier >= m.minimalMultiplier && m.maximalMultiplier > 0
            && lot >= m.minimalLotValue && lot <= m.maximalLotValue
    }
    function clampRow(row) {
        if (!rowsValid())
            return 0
        return Math.max(lowestRow, Math.min(highestRow, row))
    }
    function showLot(lot) {
        lotInput.text = conversionModel.ToSystemUngroupedString(lot)
    }
    // The handle over a row; `takeLot` puts the row's lot into the field.
    function placeHandle(row, takeLot) {
        movingFromField = !takeLot
        slider.value = model().GetXPosition(row)
        movingFromField = false
        if (takeLot)
            showLot(model().GetLotValue(row))
    }
    function reloadBounds() {
        var m = model()
        lowestRow = m.FindNearestRightDivisionByMultiplier(m.minimalMultiplier)
        highestRow = m.FindNearestLeftDivisionByMultiplier(m.maximalMultiplier)
    }
    // The handle follows the typed lot; `correct` replaces a lot out of bounds by the lot of the
    // nearest reachable division.
    function followLot(correct) {
        if (!rowsValid())
            return
        var m = model()
        var lot = conversionModel.ToLongLong(lotInput.text)
        if (withinBounds(lot)) {
            placeHandle(clampRow(m.FindNearestRightDivisionByLotValue(lot)), false)
            return
        }
        var row = lot < m.GetLotValue(lowestRow) ? lowestRow : lot > m.GetLotValue(highestRow) ? highestRow : -1
        if (row < 0)
            row = clampRow(m.FindNearestRightDivisionByLotValue(lot))
        placeHandle(row, correct)
    }
    function placeOptimal() {
        if (!rowsValid())
            return
        if (dealWizardModel.HasDefaultLotValue()) {
            showLot(dealWizardModel.GetDefaultLotValue())
            followLot(true)
        } else {
            placeHandle(clampRow(9), true)
        }
    }
    function recalculate() {
        model().Recalculate()
        recalculations = Math.min(recalculations + 1, 5)
        reloadBounds()
        if (recalculations === 1)
            placeOptimal()
        else
            followLot(true)
        chooseLotTitles()
    }
    // Lot titles that keep 5 px from each other: 5, 20, 50 and 100 % first, then left to right.
    // A title item is enabled when its mark may carry one.
    function chooseLotTitles() {
        var chosen = []
        for (var pass = 0; pass < 2; ++pass)
            for (var i = 1; i < lotTitles.count; ++i) {
                var m = model().GetMultiplier(i)
                var first = m === 5 || m === 20 || m === 50 || m === 100
                var title = lotTitles.itemAt(i)
                if (first !== (pass === 0) || !title || !title.enabled)
                    continue
                var free = true
                for (var k = 0; k < chosen.length; ++k) {
                    var other = lotTitles.itemAt(chosen[k])
                    if (title.x < other.x + other.width + 5 && title.x + title.width > other.x - 5)
                        free = false
                }
                if (free)
                    chosen[chosen.length] = i
            }
        chosenLotTitles = chosen
    }
    function titleX(centre, extent, textWidth, alignment) {
        if (alignment === 0)
            return centre
        if (alignment === 2)
            return centre + extent - textWidth
        return centre - textWidth / 2
    }

    width: labelWidth + 8 + trackWidth + 20
    height: 155
    onActiveChanged: if (active) recalculate()

    Column {
        id: labels
        width: box.labelWidth
        spacing: 0

        // The labels' column is narrow: a longer text takes a smaller size rather than being cut.
        Text {
            objectName: "leverageLabel"
            width: parent.width
            height: 16
            font.pixelSize: 11
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 7
            color: "#656565"
            elide: Text.ElideRight
            text: translate ? translate.tr("id0204") : "Rate of leverage"
        }
        Text {
            objectName: "optimalLabel"
            width: parent.width
            height: 34
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 11
            color: box.handleInOptimalZone ? "#00850c" : "#656565"
            text: translate ? translate.tr("id0205") : "Optimal"
        }
        Text {
            objectName: "positionSizeLabel"
            width: parent.width
            height: 18
            font.pixelSize: 11
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 7
            color: "#656565"
            elide: Text.ElideRight
            text: translate ? translate.tr("id0206") : "Position size"
        }
        Text {
            objectName: "recalculateLink"
            font.pixelSize: 11
            font.underline: true
            color: "#2a528c"
            text: translate ? translate.tr("id0207") : "Recalculate"

            MouseArea {
                id: recalculateArea
                anchors.fill: parent
                hoverEnabled: true
                onEntered: QmlCursor.ChangeCursor("PointingHandCursor", parent)
                onExited: QmlCursor.ChangeCursor("ArrowCursor", parent)
                onClicked: box.recalculate()
            }
            ToolTip.visible: recalculateArea.containsMouse
            ToolTip.text: translate ? translate.tr("id0208") : "Refresh the values on the transaction volume scale"
        }
    }

    Item {
        id: scale
        x: box.labelWidth + 8
        width: box.trackWidth
        height: 70

        // Marks in their own coordinates: mark i has its centre at i times the pitch.
        Item {
            id: marksOrigin
            x: box.handleWidth / 2
            width: box.trackWidth - box.handleWidth
            height: parent.height

            Repeater {
                id: percentTitles
                model: sliderDivisionsModel
                delegate: Text {
                    objectName: "percentTitle" + index
                    y: 0
                    x: box.titleX(index * box.pitch, isBold ? 3 : 1, width, titlesAlignment)
                    visible: isMultiplierTitleVisible
                    font.pixelSize: 10
                    color: "#656565"
                    text: multiplier + "%"
                }
            }
            Rectangle {
                id: zone
                objectName: "optimalZone"
                property real from: box.expectedCount > 14 ? 4 * box.pitch : 0
                property real to: box.expectedCount > 14 ? 14 * box.pitch : 0
                x: from - 5
                y: 16
                width: to - from + 15
                height: 30
                color: "#00b050"
                opacity: 0.3
            }
            Repeater {
                id: marks
                model: sliderDivisionsModel
                delegate: Rectangle {
                    objectName: "mark" + index
                    readonly property real centre: index * box.pitch
                    x: Math.round(centre - width / 2)
                    y: 38
                    width: isBold ? 3 : 1
                    height: isBold ? 8 : 5
                    color: "#4d4d4d"
                    Component.onCompleted: {
                        sliderDivisionsModel.SetXPosition(index, centre)
                        sliderDivisionsModel.SetXExtent(index, width)
                    }
                }
            }
            Repeater {
                id: lotTitles
                model: sliderDivisionsModel
                delegate: Text {
                    objectName: "lotTitle" + index
                    y: 48
                    enabled: index > 0 && isBold && isLotValueTitleVisible
                    visible: enabled && box.chosenLotTitles.indexOf(index) >= 0
                    font.pixelSize: 10
                    color: "#656565"
                    x: box.titleX(index * box.pitch, isBold ? 3 : 1, width, titlesAlignment)
                    text: conversionModel.ToSystemString(lotValue)
                }
            }
        }

        Slider {
            id: slider
            objectName: "slider"
            y: 20
            width: box.trackWidth
            height: 19
            padding: 0
            from: 0
            to: box.trackWidth - box.handleWidth
            live: true

            background: Rectangle {
                x: box.handleWidth / 2
                y: slider.height / 2 - 2
                width: slider.width - box.handleWidth
                height: 4
                radius: 2
                color: "#b4b4b4"
                border.color: "#8c8c8c"
            }
            handle: Rectangle {
                objectName: "handle"
                x: slider.visualPosition * (slider.width - width)
                y: 0
                width: box.handleWidth
                height: 19
                radius: 3
                color: slider.pressed ? "#d8e4f2" : "#f2f2f2"
                border.color: "#2a528c"

                Rectangle {
                    anchors.centerIn: parent
                    width: 1
                    height: 9
                    color: "#2a528c"
                }
            }

            onMoved: {
                if (!box.rowsValid()) {
                    value = 0
                    return
                }
                var low = sliderDivisionsModel.GetXPosition(box.lowestRow)
                var high = sliderDivisionsModel.GetXPosition(box.highestRow)
                if (value < low)
                    value = low
                else if (value > high)
                    value = high
            }
            onPressedChanged: {
                if (!pressed && box.rowsValid())
                    box.placeHandle(box.clampRow(sliderDivisionsModel.FindNearestDivisionByXPosition(value)), true)
            }
            onValueChanged: {
                if (box.movingFromField)
                    return
                var row = sliderDivisionsModel.FindExactDivisionByXPosition(value)
                if (row >= 0 && box.rowsValid())
                    box.showLot(sliderDivisionsModel.GetLotValue(row))
            }
        }
    }

    Row {
        x: box.labelWidth + 8
        y: scale.y + scale.height + 8
        spacing: 6

        Rectangle {
            width: 93
            height: 23
            color: lotInput.acceptableInput && box.lotWarning.length === 0 ? "white" : "#ffd6d6"
            border.color: lotInput.activeFocus ? "#2a528c" : "#a9a9a9"

            TextInput {
                id: lotInput
                objectName: "lotInput"
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 4
                verticalAlignment: TextInput.AlignVCenter
                selectByMouse: true
                clip: true
                font.pixelSize: 12
                // Digits and the marks a number is written with: a typed point is kept, for the
                // warning to refuse the fraction, never dropped to make "2.5" read 25. The bounds
                // and the step are the warning's.
                validator: RegularExpressionValidator { regularExpression: /[0-9.,' ]*/ }
                onTextEdited: if (!slider.pressed) box.followLot(false)
                onActiveFocusChanged: {
                    if (!activeFocus) {
                        text = positionModel.RoundLotValue(text)
                        box.followLot(true)
                    }
                }
                onTextChanged: positionModel.lotValue = (dealWizardModel.dealDirection === FormDeal.Sell ? -1 : 1)
                    * conversionModel.ToLongLong(text)
            }
        }
        Text {
            objectName: "instrumentName"
            anchors.verticalCenter: parent.verticalCenter
            color: "#1a1a1a"
            text: box.instrumentName
        }
    }
    Text {
        objectName: "lotWarning"
        x: box.labelWidth + 8
        y: scale.y + scale.height + 8 + 23 + 4
        width: box.width - x
        wrapMode: Text.WordWrap
        font.pixelSize: 11
        color: "#c00000"
        visible: text.length > 0
        text: box.lotWarning
    }
}
