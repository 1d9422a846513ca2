#pragma once

#include <QDateTime>
#include <QPixmap>
#include <QString>

#include <functional>

class CRGraphWidget;
class QWidget;

// Pictures of a chart window for the user: to a file the user names, or to the clipboard.
class CChartImageExport
{
public:
    // The platform save dialog; tests answer it. An empty answer is a cancel.
    using SaveDialog = std::function<QString(
        QWidget* parent, const QString& title, const QString& start, const QString& filter)>;
    static void SetSaveDialog(SaveDialog dialog);

    // The window's parent at the window's width, less the scroll bar row at the bottom.
    static QPixmap Capture(CRGraphWidget* widget);
    // folder/instrument_period_time.png, or folder/.png when no group has lines.
    static QString DefaultFileName(CRGraphWidget* widget, const QString& folder, const QDateTime& now);
    // True when a picture was written.
    static bool SaveImgToFile(CRGraphWidget* widget);
    static void CopyToClipboard(CRGraphWidget* widget);
};
