import QtQuick 2.15

BaseProperty {
    id: form

    nameIndicator: translate.tr("in0038")
    areOptionsCorrect: periodRow.valid
    onSaveButtonClicked: {
        indicatorModel.setPeriod(periodRow.text)
        indicatorModel.setIndexColor(indexColorRow.index)
        indicatorModel.Apply()
    }
    onDeleteButtonClicked: basePropertyWidgetModel.Delete()

    NamedSpinBox {
        id: periodRow
        objectName: "period"
        labelKey: "in0171"
        text: period
        spinFocus: true
    }

    NamedComboBox {
        id: indexColorRow
        objectName: "indexColor"
        labelKey: "in0172"
        index: indexColor
    }
}
