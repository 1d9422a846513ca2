import QtQuick 2.15
import QtQuick.Controls 2.15
import ZqComponent 1.0

// Buy and Sell: the checked one follows the form's direction, neither while it is unknown.
Column {
    id: group

    property var model

    spacing: 10

    Repeater {
        model: [
            { name: "buyButton", key: "id0802", english: "Buy", direction: FormDeal.Buy },
            { name: "sellButton", key: "id0803", english: "Sell", direction: FormDeal.Sell }
        ]
        delegate: RadioButton {
            objectName: modelData.name
            width: 118
            height: 24
            checked: group.model && group.model.dealDirection === modelData.direction
            text: translate ? translate.tr(modelData.key) : modelData.english
            onClicked: group.model.dealDirection = modelData.direction
        }
    }
}
