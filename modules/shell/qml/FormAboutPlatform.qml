import QtQuick 2.15
import QtQuick.Controls 2.15
import ZqComponent 1.0

// The About box: the product, the brand's contact text with its links, the loaded modules and
// the no-warranty notice.
StandartBaseForm {
    id: form

    width: 595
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
                width: parent.width - 305 - 10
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
                width: 305
                Text {
                    text: (translate ? translate.tr("ma0161") : "") + ": "
                    color: "#1a1a1a"
                    font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontMainVersionInformationLabel) : 12
                }
                // The table is wider than its area: the bar in the area's lower 15 pixels
                // brings the other columns in.
                Flickable {
                    objectName: "moduleScroll"
                    width: 305
                    height: 223
                    clip: true
                    contentWidth: modules.width
                    contentHeight: modules.height
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.horizontal: ScrollBar {
                        objectName: "moduleScrollBar"
                        policy: ScrollBar.AlwaysOn
                    }
                    ScrollBar.vertical: ScrollBar {
                        policy: modules.height > 223 - 15 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    }
                    StandartTable {
                        id: modules
                        objectName: "modules"
                        width: 620
                        height: 208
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
