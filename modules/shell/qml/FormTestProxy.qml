import QtQuick 2.15
import ZqComponent 1.0

// The proxy test: the proxy's state, every module's tested servers (newest first) and the progress.
StandartBaseForm {
    id: form

    width: 595
    height: 425

    onAcceptForm: formTestProxyModel.CloseForm()
    onRejectForm: formTestProxyModel.CloseForm()

    Column {
        parent: form.bodyContainerWidthMargin
        width: parent.width

        Text {
            text: translate ? translate.tr("ma0852") : ""
            color: form.black
            font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontMainTestProxyLabel) : 12
            font.bold: true
        }
        Grid {
            x: 36
            columns: 2
            spacing: 5
            Text { text: (translate ? translate.tr("ma0853") : "") + ":"; color: form.black
                font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontMainTestProxyLabel) : 12 }
            Text { objectName: "proxyName"; text: nameProxyVar; color: form.black
                font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontMainTestProxyLabel) : 12 }
            Text { text: (translate ? translate.tr("ma0854") : "") + ":"; color: form.black
                font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontMainTestProxyLabel) : 12 }
            Text { objectName: "proxyState"; text: nameProxyconnectedState; color: form.black
                font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontMainTestProxyLabel) : 12 }
        }
        Item {
            width: parent.width
            height: 29
            Text {
                y: 3
                text: translate ? translate.tr("ma0855") : ""
                color: form.black
                font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontMainTestProxyLabel) : 12
            }
        }
        StandartTable {
            objectName: "connections"
            width: parent.width
            height: 163
            model: listModelProxy
            heightHeader: 31
            heightBodyRow: 22
            isFillEmptyRow: true
            textHeaderArray: [translate ? translate.tr("ma0857") : "", translate ? translate.tr("ma0858") : "",
                translate ? translate.tr("ma0859") : ""]
            textBodyArray: ["nameServer", "address", "result"]
            widthColumnArray: [165, 270, form.width - 165 - 270 - 1 - 2 * form.marginContainer]
            marginHeaderArray: [5, 5, 5, 5]
            marginBodyArray: [0, 5, 2, 5]
            horizontalHeaderAlignments: ["left", "left", "left"]
            horizontalBodyAlignments: ["left", "left", "left"]
        }
        Item {
            width: parent.width
            height: 55
            Text {
                y: 36
                text: (translate ? translate.tr("ma0856") : "") + ":"
                color: form.black
                font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontMainTestProxyLabel) : 12
            }
        }
        StandartProgressBar {
            objectName: "progress"
            width: parent.width
            height: 17
            total: 100
            current: listModelProxy.percentFromModule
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
        onClicked: formTestProxyModel.CloseForm()
    }
}
