import QtQuick 2.15

BaseProperty {
    id: form

    nameIndicator: translate.tr("in0041")
    areOptionsCorrect: period1Row.valid && offset1Row.valid && period2Row.valid && offset2Row.valid && period3Row.valid && offset3Row.valid
    onSaveButtonClicked: {
        indicatorModel.setPeriod1(period1Row.text)
        indicatorModel.setOffset1(offset1Row.text)
        indicatorModel.setIndexColor1(indexColor1Row.index)
        indicatorModel.setPeriod2(period2Row.text)
        indicatorModel.setOffset2(offset2Row.text)
        indicatorModel.setIndexColor2(indexColor2Row.index)
        indicatorModel.setPeriod3(period3Row.text)
        indicatorModel.setOffset3(offset3Row.text)
        indicatorModel.setIndexColor3(indexColor3Row.index)
        indicatorModel.Apply()
    }
    onDeleteButtonClicked: basePropertyWidgetModel.Delete()

    NamedSpinBox {
        id: period1Row
        objectName: "period1"
        labelKey: "in0201"
        text: period1
        spinFocus: true
    }

    NamedSpinBox {
        id: offset1Row
        objectName: "offset1"
        labelKey: "in0202"
        text: offset1
    }

    NamedComboBox {
        id: indexColor1Row
        objectName: "indexColor1"
        labelKey: "in0207"
        index: indexColor1
    }

    RowSeparator {}

    NamedSpinBox {
        id: period2Row
        objectName: "period2"
        labelKey: "in0203"
        text: period2
    }

    NamedSpinBox {
        id: offset2Row
        objectName: "offset2"
        labelKey: "in0204"
        text: offset2
    }

    NamedComboBox {
        id: indexColor2Row
        objectName: "indexColor2"
        labelKey: "in0208"
        index: indexColor2
    }

    RowSeparator {}

    NamedSpinBox {
        id: period3Row
        objectName: "period3"
        labelKey: "in0205"
        text: period3
    }

    NamedSpinBox {
        id: offset3Row
        objectName: "offset3"
        labelKey: "in0206"
        text: offset3
    }

    NamedComboBox {
        id: indexColor3Row
        objectName: "indexColor3"
        labelKey: "in0209"
        index: indexColor3
    }
}
