/*
 * Renders a chart window into a pixmap and either writes it to a file the user picks or puts it on
 * the clipboard. Saving proposes a name from the first group that has lines, asks the dialog,
 * checks the answer, remembers its folder and only then captures, so the picture shows the chart
 * as it is after the dialog has closed. A cancel ends silently, while a refused name or a failed
 * write is shown and logged.
 */
#include "modules/chart/widget/cchartimageexport.h"

#include "api/logtypes.h"
#include "common/utf16/fixedutf16.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "services/files/filenames.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

CChartImageExport::SaveDialog& InstalledDialog()
{
    // One dialog for all charts, built on first use. While it is empty, SaveImgToFile falls back
    // to the Qt file dialog.
    static CChartImageExport::SaveDialog dialog;
    return dialog;
}

} // namespace

void CChartImageExport::SetSaveDialog(SaveDialog dialog)
{
    InstalledDialog() = std::move(dialog);
}

QPixmap CChartImageExport::Capture(CRGraphWidget* widget)
{
    const CTimeScrollBar* bar = widget->GetScrollBar();
    const int height = widget->height() - (bar ? bar->height() : 0);
    // A 400-pixel window with a 20-pixel bar gives 380. At least one row is kept because a pixmap
    // of height 0 is null and cannot be painted on.
    QPixmap picture(widget->width(), std::max(height, 1));
    QWidget* source = widget->parentWidget() ? widget->parentWidget() : widget;
    // The source is drawn from its top left corner, and whatever reaches beyond the pixmap is cut
    // off; that is how the bar's row at the bottom drops out.
    source->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return picture;
}

QString CChartImageExport::DefaultFileName(CRGraphWidget* widget, const QString& folder, const QDateTime& now)
{
    QString name;
    for (int i = 0; i < widget->GetIndicatorCount(); ++i) {
        CRIndicator* group = widget->GetIndicator(i);
        if (group->GetCount() == 0)
            continue;
        CRPrimitive* line = (*group)[0];
        const coreQuestExData& ex = line->GetExData();
        const QString instrument = Common::FixedUtf16Text(ex.alias) + Common::FixedUtf16Text(ex.secondName);
        QString period;
        // Kind 'M' with length 5 gives "M5". A line without an array leaves the period empty, so
        // two underscores meet in the name.
        if (const zqDataPointArray* array = line->GetDpa())
            period = QStringLiteral("%1%2")
                         .arg(QLatin1Char(array->name.period.kind))
                         .arg(array->name.period.lenPeriod);
        // The time is written without colons, which Windows does not accept in file names.
        name = instrument + QLatin1Char('_') + period + QLatin1Char('_')
            + now.toString(QStringLiteral("yyyy-MM-dd-hhmmss"));
        break;
    }
    return folder + QLatin1Char('/') + name + QStringLiteral(".png");
}

bool CChartImageExport::SaveImgToFile(CRGraphWidget* widget)
{
    ChartContext* module = widget->Context();
    // The dialog opens in the folder of the last save. Before the first save, or once that folder
    // is gone, it opens in the pictures folder, made when missing, else at home: given a folder
    // that does not exist, the dialog would open in the program's working folder.
    QString folder = module->GetChartPictureFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (folder.isEmpty() || !QDir().mkpath(folder))
            folder = QDir::homePath();
    }
    const QString start = DefaultFileName(widget, folder, QDateTime::currentDateTime());
    const QString title = module->tr("G0176");
    const QString filter = QStringLiteral("Images (*.png *.bmp *.xpm)");
    const QString chosen = InstalledDialog() ? InstalledDialog()(widget, title, start, filter)
                                             : QFileDialog::getSaveFileName(widget, title, start, filter);
    if (chosen.isEmpty())
        return false;
    if (!Common::CheckFileName(chosen)) {
        const QString text = module->tr("G0175") + QLatin1Char('\n') + Common::GetForbiddenFileNameSymbols();
        widget->ShowMessageError(text, module->tr("C0071Warn"));
        module->ShowLogInfo(LogTypeError, LogLevel5, text);
        return false;
    }
    QFileInfo file(chosen);
    // Remembered before the write, so the next dialog opens here even if this save fails.
    module->SetChartPictureFolder(file.absolutePath());
    QString path = chosen;
    if (file.suffix().isEmpty())
        path += QStringLiteral(".PNG");
    // The suffix picks the format: "a.bmp" is written as BMP, and "a" has become "a.PNG" above. A
    // suffix Qt cannot write makes save return false.
    const QByteArray format = QFileInfo(path).suffix().toUpper().toLatin1();
    if (!Capture(widget).save(path, format.constData())) {
        widget->ShowMessageError(module->tr("G0152"), module->tr("G0204"));
        module->ShowLogInfo(LogTypeError, LogLevel5, module->tr("G0152"));
        return false;
    }
    return true;
}

void CChartImageExport::CopyToClipboard(CRGraphWidget* widget)
{
    QApplication::clipboard()->setImage(Capture(widget).toImage(), QClipboard::Clipboard);
}
