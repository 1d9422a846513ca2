// Kept apart from the other desktop services: a program that only opens links then does not
// load the web engine.
#include "services/files/desktop.h"

#include <QEventLoop>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace Common {

void PrintReport(const QString& html, QWidget* parent, QPageLayout::Orientation orientation, bool)
{
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    printer.setPageOrientation(orientation);
    printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    PrintHtml(html, printer);
}

bool PrintHtml(const QString& html, QPrinter& printer)
{
    QWebEngineView view;
    // A report is our own HTML: it needs no scripts and reaches nothing outside itself.
    view.settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    view.settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    QEventLoop loop;
    bool loaded = false;
    QObject::connect(&view, &QWebEngineView::loadFinished, &loop, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    view.setHtml(html, QUrl());
    loop.exec();
    if (!loaded)
        return false;
    bool printed = false;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // A PDF printer gets the engine's own PDF of the page, text and links kept.
        QObject::connect(
            view.page(), &QWebEnginePage::pdfPrintingFinished, &loop, [&](const QString&, bool ok) {
                printed = ok;
                loop.quit();
            });
        view.page()->printToPdf(printer.outputFileName(), printer.pageLayout());
    } else {
        QObject::connect(&view, &QWebEngineView::printFinished, &loop, [&](bool ok) {
            printed = ok;
            loop.quit();
        });
        view.print(&printer);
    }
    loop.exec();
    return printed;
}

} // namespace Common
