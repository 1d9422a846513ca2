import QtQuick 2.15
import QtQuick.Controls 2.15
import ZqComponent 1.0

// The About box: the product, the brand's contact text with its links, the loaded modules and
// the no-warranty notice.
StandartBaseForm {
    id: form

    // The contact column beside the module table, which shows every column whole.
    width: 240 + 10 + modules.width + marginContainer * 2
    height: content.height + marginContainer * 2 + footerContainer.height

    onAcceptForm: formAboutPlatformModel.CloseForm()
    onRejectForm: formAboutPlatformModel.CloseForm()

    Column {
        id: content
        parent: form.bodyContainerWidthMargin
        width: parent.width
        spacing: 11

        Row {
            spacing: 10
            Image { source: "qrc:/Solvane32.png" }
            Column {
                Text {
                    objectName: "productTitle"
                    text: productNameInformation
                    color: "#1a1a1a"
                    font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontMainAboutPlatformLabel) : 14
                    font.bold: true
                }
                Text {
                    objectName: "productVersion"
                    text: productVersionInformation
                    color: "#1a1a1a"
                    font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontMainVersionInformationLabel) : 12
                }
            }
        }

        Row {
            width: parent.width
            spacing: 10

            Column {
                width: parent.width - moduleColumn.width - 10
                height: 223 + 20
                spacing: 7
                Text {
                    id: company
                    objectName: "companyName"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: productName
                    color: "#1a1a1a"
                    font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontMainAboutPlatformLabel) : 14
                }
                QmlAboutPlatform {
                    id: contact
                    objectName: "contact"
                    width: parent.width
                    height: parent.height - company.height - 7
                    text: productContactInformation
                    onIsMouseOverLinkChanged: QmlCursor.ChangeCursor(isMouseOverLink ? "PointingHandCursor" : "ArrowCursor")

                    Rectangle { anchors.fill: parent; color: "#ededed" }
                    Text {
                        objectName: "contactText"
                        anchors.fill: parent
                        clip: true
                        wrapMode: Text.WordWrap
                        textFormat: Text.RichText
                        text: contact.text
                        color: "#1a1a1a"
                        font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontMainAboutPlatformWidgetLabel) : 12
                        onLinkActivated: function(link) { contact.InfoLinkClicked(link) }
                        onHoveredLinkChanged: contact.isMouseOverLink = hoveredLink.length > 0
                    }
                }
            }

            Column {
                id: moduleColumn
                width: modules.width
                Text {
                    text: (translate ? translate.tr("ma0161") : "") + ": "
                    color: "#1a1a1a"
                    font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontMainVersionInformationLabel) : 12
                }
                // As wide as its columns, and the rows' bar beside them when they overflow.
                StandartTable {
                    id: modules
                    objectName: "modules"
                    width: header.width + (overflows ? 17 : 0)
                    height: 223
                    model: typeof listModelInformation === "undefined" ? [] : listModelInformation
                    heightHeader: 31
                    heightBodyRow: 22
                    isFillEmptyRow: true
                    textHeaderArray: [translate ? translate.tr("ma0162") : "", translate ? translate.tr("ma0163") : "",
                        translate ? translate.tr("ma0164") : "", translate ? translate.tr("ma0165") : "",
                        translate ? translate.tr("ma0166") : ""]
                    textBodyArray: ["name", "version", "build", "coreVersion", "description"]
                    widthColumnArray: [210, 80, 80, 80, 170]
                    marginHeaderArray: [5, 5, 3, 5]
                    marginBodyArray: [0, 5, 2, 5]
                }
            }
        }

        Text {
            objectName: "noWarranty"
            width: parent.width
            wrapMode: Text.WordWrap
            text: noWarrantyInformation
            color: "#1a1a1a"
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontMainWarrantyInformationLabel) : 11
        }
    }

    IconTextButton {
        parent: form.footerContainer
        objectName: "close"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 95
        height: 23
        text: translate ? translate.tr("ma0009") : ""
        onClicked: formAboutPlatformModel.CloseForm()
    }
}
