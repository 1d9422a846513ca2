import QtQuick 2.15
import ZqComponent 1.0

// One news item: its title, the time and headline, the body with its links, and Close.
StandartBaseForm {
    id: form

    width: 400
    height: 500
    bottomMargin: 13

    onRejectForm: newsModel.SlotCloseNewsBodyWindow()

    Item {
        id: content
        parent: form.bodyContainerWidthMargin
        anchors.fill: parent

        Text {
            id: title
            objectName: "title"
            width: parent.width
            height: 39
            text: translate ? translate.tr("ne0051") : ""
            color: form.black
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontTitleForm) : 16
            font.family: fontModel ? fontModel.GetFamily(FontModel.FontTitleForm) : ""
            font.bold: fontModel ? fontModel.IsBold(FontModel.FontTitleForm) : true
        }

        Item {
            id: headline
            objectName: "headline"
            anchors.top: title.bottom
            width: parent.width
            height: headlineText.height + 7

            Text {
                id: headlineText
                objectName: "headlineText"
                width: parent.width
                text: newsTime + "  " + newsTitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontNewsTitleBodyLabel) : 13
                font.family: fontModel ? fontModel.GetFamily(FontModel.FontNewsTitleBodyLabel) : ""
                font.bold: fontModel ? fontModel.IsBold(FontModel.FontNewsTitleBodyLabel) : true
            }
        }

        Rectangle {
            id: bodyFrame
            objectName: "bodyFrame"
            anchors.top: headline.bottom
            width: parent.width - 1
            height: form.height - title.height - headline.height - form.footerContainer.height
                    - form.topMargin - form.bottomMargin
            color: "white"
            border.width: 1
            border.color: "lightgray"
            clip: true

            QmlNewsBodyEdit {
                id: bodyText
                objectName: "bodyText"
                x: 1
                y: 1
                width: parent.width - 2
                height: parent.height - 2
                textFormat: QmlNewsBodyEdit.RichText
                // The forms' face, as every other text of the terminal.
                font.family: fontModel ? fontModel.GetFamily(FontModel.FontNewsStandartLabel) : ""
                font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontNewsStandartLabel) : 12
                onIsMouseOverLinkChanged: QmlCursor.ChangeCursor(isMouseOverLink ? "PointingHandCursor" : "ArrowCursor", bodyText)
                Component.onCompleted: {
                    var whole = ""
                    for (var i = 0; i < newsBodyList.length; ++i)
                        whole += newsBodyList[i]
                    text = whole
                }
            }
        }
    }

    Item {
        parent: form.footerContainer
        anchors.fill: parent

        IconTextButton {
            objectName: "closeButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 98
            height: 31
            text: translate ? translate.tr("ne0052") : newsCloseText
            onClicked: newsModel.SlotCloseNewsBodyWindow()
        }
    }
}
