import QtQuick 2.15

BaseProperty {
    id: form

    nameIndicator: translate.tr("in0034")
    areOptionsCorrect: periodRow.valid
    onSaveButtonClicked: {
        indicatorModel.setColorIndex(indexColorRow.index)
        indicatorModel.setPeriod(periodRow.text)
        indicatorModel.Apply()
    }
    onDeleteButtonClicked: basePropertyWidgetModel.Delete()

    NamedSpinBox {
        id: periodRow
        objectName: "period"
        labelKey: "in0131"
        text: period
        spinFocus: true
    }

    NamedComboBox {
        id: indexColorRow
        objectName: "indexColor"
        labelKey: "in0132"
        index: indexColor
    }
}
