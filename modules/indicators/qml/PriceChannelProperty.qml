import QtQuick 2.15

BaseProperty {
    id: form

    nameIndicator: translate.tr("in0039")
    areOptionsCorrect: periodRow.valid
    onSaveButtonClicked: {
        indicatorModel.setIndexColor(indexColorRow.index)
        indicatorModel.setPeriod(periodRow.text)
        indicatorModel.Apply()
    }
    onDeleteButtonClicked: basePropertyWidgetModel.Delete()

    NamedSpinBox {
        id: periodRow
        objectName: "period"
        labelKey: "in0181"
        text: period
        spinFocus: true
    }

    NamedComboBox {
        id: indexColorRow
        objectName: "indexColor"
        labelKey: "in0182"
        index: indexColor
    }
}
