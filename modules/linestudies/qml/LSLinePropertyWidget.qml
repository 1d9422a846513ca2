import QtQuick 2.15
import ZqComponent 1.0

BaseLSPropertyWidget {
    id: form

    caption: translate ? translate.tr("ls0036") : ""
    middleItem.height: colorRow.height

    onDeleteButtonClicked: basePropertyLSWidgetModel.Delete()
    onSaveButtonClicked: {
        lsModel.SetColorIndex(colorRow.indexSelected)
        basePropertyLSWidgetModel.Apply()
    }
    onCloseButtonClicked: basePropertyLSWidgetModel.Cancel()

    LSComboBox {
        id: colorRow
        parent: form.middleItem
        labelComboBox: (translate ? translate.tr("ls0033") : "") + ":"
        indexSelected: indexColor
    }
}
