import QtQuick 2.15
import ZqComponent 1.0

// The base of almost every form: an optional title, a body and a 44-pixel footer; Return and
// Enter accept, Escape and Cancel reject.
Rectangle {
    id: baseForm

    property int marginContainer: 20
    property int topMargin: 20
    property int bottomMargin: 20
    property color gray: "#656565"
    property color black: "#1a1a1a"
    property alias bodyContainer: body
    property alias bodyContainerWidthMargin: bodyWithMargin
    property alias footerContainer: footer
    property alias itemTitle: titleItem
    property alias title: titleText.text
    property int pixelSizeTitle: fontModel ? fontModel.GetSize(FontModel.FontStandartBoldLabel) : 13
    property string familyTitle: fontModel ? fontModel.GetFamily(FontModel.FontStandartBoldLabel) : ""
    property bool isBoldTextTitle: fontModel ? fontModel.IsBold(FontModel.FontStandartBoldLabel) : true

    signal acceptForm()
    signal rejectForm()
    signal formClicked()

    width: 380
    height: 400
    focus: true
    color: "#ededed"

    Keys.onReturnPressed: acceptForm()
    Keys.onEnterPressed: acceptForm()
    Keys.onEscapePressed: rejectForm()
    Keys.onCancelPressed: rejectForm()

    Item {
        id: body
        anchors.top: parent.top
        width: parent.width
        height: parent.height - footer.height

        MouseArea {
            anchors.fill: parent
            onClicked: { body.forceActiveFocus(); baseForm.formClicked() }
        }

        Item {
            id: titleItem
            width: parent.width
            height: titleText.text.length === 0 ? 0 : titleText.height + baseForm.topMargin

            Text {
                id: titleText
                x: baseForm.marginContainer
                y: baseForm.topMargin
                width: parent.width - 2 * baseForm.marginContainer
                visible: text.length > 0
                wrapMode: Text.WordWrap
                color: baseForm.black
                font.pixelSize: baseForm.pixelSizeTitle
                font.family: baseForm.familyTitle
                font.bold: baseForm.isBoldTextTitle
            }
        }

        Item {
            id: bodyWithMargin
            anchors.fill: parent
            anchors.leftMargin: baseForm.marginContainer
            anchors.rightMargin: baseForm.marginContainer
            anchors.topMargin: baseForm.topMargin + titleItem.height
            anchors.bottomMargin: baseForm.bottomMargin
        }
    }

    Item {
        id: footer
        anchors.top: body.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: baseForm.marginContainer
        anchors.rightMargin: baseForm.marginContainer
        height: 44

        MouseArea {
            anchors.fill: parent
            onClicked: { footer.forceActiveFocus(); baseForm.formClicked() }
        }
    }
}
