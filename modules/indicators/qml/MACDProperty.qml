import QtQuick 2.15

BaseProperty {
    id: form

    nameIndicator: translate.tr("in0035")
    areOptionsCorrect: period1Row.valid && period2Row.valid && period3Row.valid
    onSaveButtonClicked: {
        indicatorModel.setPeriod1(period1Row.text)
        indicatorModel.setPeriod2(period2Row.text)
        indicatorModel.setPeriod3(period3Row.text)
        indicatorModel.setColorIndex1(indexColor1Row.index)
        indicatorModel.setColorIndex2(indexColor2Row.index)
        indicatorModel.Apply()
    }
    onDeleteButtonClicked: basePropertyWidgetModel.Delete()

    NamedSpinBox {
        id: period1Row
        objectName: "period1"
        labelKey: "in0151"
        text: period1
        spinFocus: true
    }

    NamedSpinBox {
        id: period2Row
        objectName: "period2"
        labelKey: "in0152"
        text: period2
    }

    NamedComboBox {
        id: indexColor1Row
        objectName: "indexColor1"
        labelKey: "in0153"
        index: indexColor1
    }

    RowSeparator {}

    NamedSpinBox {
        id: period3Row
        objectName: "period3"
        labelKey: "in0154"
        text: period3
    }

    NamedComboBox {
        id: indexColor2Row
        objectName: "indexColor2"
        labelKey: "in0155"
        index: indexColor2
    }
}
