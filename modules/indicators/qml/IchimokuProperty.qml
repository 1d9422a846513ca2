import QtQuick 2.15

BaseProperty {
    id: form

    nameIndicator: translate.tr("in0040")
    areOptionsCorrect: period1Row.valid && period2Row.valid && period3Row.valid
    onSaveButtonClicked: {
        indicatorModel.setPeriod1(period1Row.text)
        indicatorModel.setPeriod2(period2Row.text)
        indicatorModel.setPeriod3(period3Row.text)
        indicatorModel.setIndexColor1(indexColor1Row.index)
        indicatorModel.setIndexColor2(indexColor2Row.index)
        indicatorModel.setIndexColor3(indexColor3Row.index)
        indicatorModel.setIndexColor4(indexColor4Row.index)
        indicatorModel.setIndexColor5(indexColor5Row.index)
        indicatorModel.Apply()
    }
    onDeleteButtonClicked: basePropertyWidgetModel.Delete()

    NamedSpinBox {
        id: period1Row
        objectName: "period1"
        labelKey: "in0191"
        text: period1
        spinFocus: true
    }

    NamedSpinBox {
        id: period2Row
        objectName: "period2"
        labelKey: "in0192"
        text: period2
    }

    NamedSpinBox {
        id: period3Row
        objectName: "period3"
        labelKey: "in0193"
        text: period3
    }

    RowSeparator {}

    NamedComboBox {
        id: indexColor1Row
        objectName: "indexColor1"
        labelKey: "in0194"
        index: indexColor1
    }

    NamedComboBox {
        id: indexColor2Row
        objectName: "indexColor2"
        labelKey: "in0195"
        index: indexColor2
    }

    NamedComboBox {
        id: indexColor3Row
        objectName: "indexColor3"
        labelKey: "in0196"
        index: indexColor3
    }

    NamedComboBox {
        id: indexColor4Row
        objectName: "indexColor4"
        labelKey: "in0197"
        index: indexColor4
    }

    NamedComboBox {
        id: indexColor5Row
        objectName: "indexColor5"
        labelKey: "in0198"
        index: indexColor5
    }
}
