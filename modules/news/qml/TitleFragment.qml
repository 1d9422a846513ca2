import QtQuick 2.15
import ZqComponent 1.0

// One HTML fragment of a headline; a fragment with a link opens it in the system browser.
Text {
    id: item

    property string fragment: ""
    readonly property string link: {
        var at = item.fragment.indexOf("href=\"")
        if (at < 0)
            return ""
        var start = at + 6
        var end = item.fragment.indexOf("\"", start)
        return end < 0 ? "" : item.fragment.substring(start, end)
    }
    signal linkClicked()

    text: item.fragment
    textFormat: Text.RichText
    font.pixelSize: fontModel ? fontModel.GetSize(FontModel.FontStandartLabel) : 12
    font.family: fontModel ? fontModel.GetFamily(FontModel.FontStandartLabel) : ""
    font.bold: fontModel ? fontModel.IsBold(FontModel.FontStandartLabel) : false

    MouseArea {
        objectName: "linkArea"
        anchors.fill: parent
        enabled: item.link.length > 0
        visible: enabled
        hoverEnabled: true
        onEntered: QmlCursor.ChangeCursor("PointingHandCursor")
        onExited: QmlCursor.ChangeCursor("ArrowCursor")
        onClicked: {
            newsFormModel.OpenLink(item.link)
            item.linkClicked()
        }
    }
}
