import QtQuick 2.15

// The written statement's file; a click opens it again in the system browser.
Text {
    objectName: "reportFile"
    visible: reportFile.length > 0
    color: "#46678f"
    font.underline: true
    elide: Text.ElideMiddle
    text: reportFile

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: formReportModel.OpenReport()
    }
}
