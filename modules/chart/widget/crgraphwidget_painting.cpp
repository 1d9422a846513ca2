// The chart window's painting, printing and image export, with its look and value scales.
#include "modules/chart/widget/crgraphwidget.h"

#include "common/utf16/fixedutf16.h"
#include "gui/painters/textlayoutcache.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/interaction/chartinput.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/painting/exportvisitors.h"
#include "modules/chart/painting/liveframe.h"
#include "modules/chart/panels/cpicbutton.h"
#include "modules/chart/skin/cskin.h"
#include "modules/chart/timeframe/nativetimeframebar.h"
#include "modules/chart/timescale/autoscrollbuttonview.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/visitors/chartvisitors.h"
#include "modules/chart/widget/cchartimageexport.h"
#include "services/files/printer.h"

#include <QCursor>
#include <QDialog>
#include <QFile>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QRegion>
#include <QTemporaryFile>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
// A line whose prices can widen the value scales.
bool MeasuresScale(const CRPrimitive* line)
{
    // UpdateScaleWidth relies on this test before it reads a line: PriceText dereferences
    // GetDpa(), and the reads of the open at 0 and of the maximum up to count - 1 need at least
    // one point.
    return line->GetDpa() && line->GetDataPointCount() > 0 && !line->IsPosEmpty()
        && line->GetType() != PRIMITIVE_NEWS;
}

// The price text of a line: as many decimals as its array has digits.
QString PriceText(const CRPrimitive* line, double value)
{
    // The clamp bounds the decimals whatever the array holds: a precision of 2 prints 1.5 as 1.50,
    // a negative one prints no decimals, and 12 prints ten.
    const int digits = std::clamp(int(line->GetDpa()->precision), 0, 10);
    return QString::asprintf("%0.*f", digits, value);
}

constexpr int kLeftTop = 0x21;
// The row of the time scroll bar, under its widgets.
constexpr QRgb kScrollRowColor = 0xF8F8F8;
} // namespace

// Only stores the fonts and asks for no repaint; ApplyChartLook derives the time scale's height
// from m_areaFont and renews the areas' properties.
void CRGraphWidget::SetAreaFonts(const QFont& font, const QFont& titleFont)
{
    m_areaFont = font;
    m_areaTitleFont = titleFont;
}

// The print dialog, then the chart on one page.
void CRGraphWidget::Print()
{
    const std::unique_ptr<QPrinter> printer = Common::NewPrinter();
    if (!printer)
        return;
    const std::unique_ptr<QDialog> dialog(Common::NewPrintDialog(*printer, this));
    if (!dialog || dialog->exec() != QDialog::Accepted)
        return;
    PrintOn(*printer);
}

// DrawAll lays the chart out from the widget's own size, so the widget is resized to the page less
// its margins for the drawing and then given its former size back. Returns false, with nothing
// resized, when the painter can't begin on the printer.
bool CRGraphWidget::PrintOn(QPrinter& printer)
{
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&printer);
    if (!painter.device() || !painter.isActive())
        return false;
    // Pixels left free on each side, truncated on the way: 600 dpi gives 472.44, then 472, then
    // 236.
    const int margin = int(int(printer.logicalDpiY() * 0.7874015748031495) / 2);
    const QSize page(printer.width(), printer.height());
    const QSize former = size();
    resize(page.width() - 2 * margin, page.height() - 2 * margin);
    DrawAll(painter, true);
    resize(former);
    // DrawCrossCursor leaves its clip rectangle on the painter. With a margin of 236 on a page
    // 5000 high the chart is 4528 high and this text's baseline is at 4758, so that clip could cut
    // it off.
    painter.setClipping(false);
    painter.setPen(Qt::black);
    painter.drawText(0, page.height() - margin - 6, QStringLiteral("Printing by TAVRIN"));
    return true;
}

// The buffer is read and written: it comes in with the folder and, on success alone, goes out with
// the path of the new PNG. The view is zoomed out for the picture, then the scroll bar, the first
// visible slot and the pens are put back.
bool CRGraphWidget::SaveStToImgFile(char16_t* folderAndResult, int capacity)
{
    if (!folderAndResult || capacity <= 0)
        return false;
    // The folder ends at its zero, and never past the buffer.
    const char16_t* end = std::find(folderAndResult, folderAndResult + capacity, u'\0');
    if (end == folderAndResult + capacity)
        return false;
    const QString folder = QString::fromUtf16(folderAndResult, int(end - folderAndResult));
    CTimeScrollBar* bar = m_scrollBar;
    const int screenBars = bar ? bar->GetScreenDataPoints() : 0;
    const int value = bar ? bar->value() : 0;
    const int minimum = bar ? bar->minimum() : 0;
    const int maximum = bar ? bar->maximum() : 0;
    CRGraphLayer* firstLayer = GetAreaCount() > 0 && !m_areas.front()->GetLayers().empty()
        ? m_areas.front()->GetLayers().front()
        : nullptr;
    Graph::SetStartIndex start { firstLayer ? firstLayer->PaintState().firstVisible : 0 };

    // ChangeZoom takes a count of slots as a negative number: with 250 slots on the axis it gets
    // -250 and shows all 250.
    ChangeZoom(-(m_timeScale ? m_timeScale->GetTimeCount() : 0));
    Graph::SetIndPenStyle pens;
    Graph::WalkPrimitives(this, pens);
    Graph::SetLsPenStyle studies;
    Graph::WalkPrimitives(this, studies);
    update();

    QPixmap picture(size());
    {
        QPainter painter(&picture);
        DrawAll(painter, true);
    }

    bool written = false;
    // A name of our own in the folder, never an existing file or link.
    QTemporaryFile file(folder + QStringLiteral("/XXXXXX.png"));
    // The file has to outlive this object, as the caller gets its path; a failed save therefore
    // needs the explicit remove below.
    file.setAutoRemove(false);
    if (file.open()) {
        const QString path = file.fileName();
        const bool saved = picture.save(&file, "PNG");
        file.close();
        // Strictly less, to leave a unit for the closing zero: a buffer of 260 takes a path of up
        // to 259, so the copy never has to cut.
        if (saved && path.size() < capacity) {
            Common::SetFixedUtf16Text(
                static_cast<void*>(folderAndResult), size_t(capacity), path, Common::FixedOverflow::Cut);
            written = true;
        } else {
            QFile::remove(path);
        }
    }

    if (bar) {
        // The range goes back before the value, because a slider bounds a value to the range it
        // has at that moment.
        bar->SetScreenDataPoints(screenBars);
        bar->setRange(minimum, maximum);
        bar->SetScrollBarValue(value);
        bar->setValue(value);
    }
    Graph::WalkLayers(this, start);
    pens.Restore();
    studies.Restore();
    update();
    return written;
}

// Later steps lie over earlier ones: fills, areas, scroll bar row, cross cursor, instrument
// panels, zoom markers, moving studies, quotes button. With full false it draws only if the
// picture is out of date or m_inputRepaint is set, and the window isn't hidden.
void CRGraphWidget::DrawAll(QPainter& painter, bool full)
{
    if (m_loading)
        return;
    if (!full && ((m_pictureValid && !m_inputRepaint) || m_hidden))
        return;
    const TextLayoutCache::PaintScope texts(*m_textLayouts, painter);
    // The areas are laid out anew from the present size at each drawing, which is what lets
    // PrintOn draw them at page size.
    SetAreasRects(GetChartRect());
    // The areas are filled with their own colour at once, and the scroll bar row with its own
    // below: only the rest is erased first.
    const int barHeight = m_scrollBar ? m_scrollBar->height() : 0;
    QRegion erased(0, 0, width(), height() - barHeight);
    for (const CRGraphArea* area : m_areas)
        erased -= area->GetRect();
    for (const QRect& rect : erased)
        painter.eraseRect(rect);
    for (const CRGraphArea* area : m_areas)
        painter.fillRect(area->GetRect(), QColor(QRgb(area->GetProperties().backgroundColor)));
    // DrawTimeScale draws once each time this flag is raised and then lowers it, so further calls
    // during the same drawing do nothing.
    m_timeScaleDirty = true;
    for (CRGraphArea* area : m_areas)
        area->Draw(painter, false);
    painter.fillRect(0, height() - barHeight, width(), barHeight, QColor(kScrollRowColor));
    if (m_context->IsCrossCursorMode() && !m_input->IsZoomRectActive())
        DrawCrossCursor(painter);
    for (CRGraphArea* area : m_areas)
        area->DrawInstrumentPanel(painter);
    DrawZoomMarkers(painter);
    DrawMovingLineStudies(painter);
    if (!m_areas.empty()) {
        // Under the instrument caption, right of the left value strip as the caption is.
        m_viewQuotesButton->SetPosition(QPoint(10 + GetLeftScaleWidth(), 84));
        if (PaintsOver(m_viewQuotesButton->Bounds()))
            m_viewQuotesButton->Draw(painter);
    }
    m_pictureValid = true;
}

void CRGraphWidget::DrawZoomMarkers(QPainter& painter)
{
    const int start = m_input->GetZoomStart();
    const int end = m_input->GetZoomEnd();
    if (!m_input->IsZoomRectActive() || start == end || m_input->IsStudyMoving())
        return;
    const CRGraphLayer* layer = GetAnyPrimitiveLayer();
    if (!layer)
        return;
    const LayerPaintState& state = layer->PaintState();
    if (state.barsOnScreen <= 0)
        return;
    const QRect r = layer->GetRect();
    const QPainter::CompositionMode mode = painter.compositionMode();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QColor(QRgb(0x999999)));
    for (const int bar : { start, end }) {
        // The middle of the bar's column. With left 50, width 600, 60 bars of width 10 and first
        // visible 100, bar 112 lands at 50 + 5 + 600 * 12 / 60 = 175. QRect::right() is the last
        // column inside, hence the + 1.
        const int x = int(r.left() + state.barWidth * 0.5
            + ((r.right() + 1 - r.left()) * (bar - state.firstVisible)) / state.barsOnScreen);
        painter.drawLine(x, 0, x, height());
    }
    painter.setCompositionMode(mode);
}

void CRGraphWidget::DrawMovingLineStudies(QPainter& painter)
{
    if (m_areas.empty() || m_indicators.empty() || !m_input->IsStudyMoving())
        return;
    std::vector<CRPrimitive*> lines;
    GetAllPrimitives(lines, true);
    for (const CRPrimitive* line : lines)
        for (CRLineStudy* study : CRLineStudy::OfPrimitive(line))
            study->Draw(painter);
}

QRegion CRGraphWidget::DataRegion() const
{
    // The part of the window that shows data: paintEvent takes a paint that covers all of it for a
    // whole one. Hidden children aren't taken out, as the window itself shows there.
    QRegion region(rect());
    const QWidget* row[] = { m_timeframeBar, m_scrollBar,
        m_scrollBar ? static_cast<const QWidget*>(m_scrollBar->GetAutoscrollButton()) : nullptr };
    for (const QWidget* child : row)
        if (child && child->isVisible())
            region -= child->geometry();
    return region;
}

void CRGraphWidget::DrawTimeScale(QPainter& painter)
{
    if (!m_timeScaleDirty || !m_timeScale)
        return;
    m_timeScale->Draw(painter);
    m_timeScaleDirty = false;
}

QRect CRGraphWidget::GetChartRect() const
{
    const int strip = m_timeScale ? m_timeScale->height() : 0;
    const int bar = m_scrollBar ? m_scrollBar->height() : 0;
    // Never negative: a window 400 high with a strip of 26 and a bar of 20 leaves 354, one 40 high
    // leaves 0.
    return QRect(0, 0, width(), std::max(height() - strip - bar, 0));
}

int CRGraphWidget::GetLayerPrimitiveLinks(const CRGraphLayer* layer, std::vector<CPrimitiveLink>& out) const
{
    out.clear();
    for (const CRIndicator* group : m_indicators)
        group->GetPrimitiveLinks(layer, &out);
    return int(out.size());
}

void CRGraphWidget::DrawCrossCursor(QPainter& painter)
{
    if (m_areas.empty()) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    const QRect chart = GetChartRect();
    const int leftWidth = GetLeftScaleWidth();
    const int rightWidth = GetRightScaleWidth();
    const QRect plot(
        QPoint(chart.left() + leftWidth, chart.top()), QPoint(chart.right() - rightWidth, chart.bottom()));
    // Asked from the system rather than kept from a mouse event, so a repaint caused by data draws
    // the lines where the mouse is now.
    const QPoint cursorAt = mapFromGlobal(QCursor::pos());
    if (!plot.contains(cursorAt)) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    painter.setFont(m_areas.front()->ChartFont());
    const QPainter::CompositionMode mode = painter.compositionMode();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QColor(QRgb(0x999999)));
    painter.drawLine(leftWidth, cursorAt.y(), width() - rightWidth, cursorAt.y());
    painter.drawLine(cursorAt.x(), chart.top(), cursorAt.x(), chart.bottom() - chart.top() + 1);
    // The XOR mode ends here, because the label boxes and texts have to cover what is under them.
    painter.setCompositionMode(mode);

    const QRect clip(pos(), size());
    painter.setClipRect(clip);
    const QColor text(QRgb(m_areas.front()->GetProperties().backgroundColor));
    const QRect valueBounds = painter.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, m_crossValueText);
    const int h = valueBounds.height();
    // For a text 14 high at 200 the box covers rows 192 to 207, one more above and below the
    // text's 14, and the baseline is at 7 + 200 - 2 = 205.
    const int boxTop = int(m_crossValueY - h / 2 - 1);
    painter.fillRect(
        QRect(QPoint(clip.right() - rightWidth, boxTop), QPoint(clip.right() - 1, boxTop + h + 1)),
        m_crossLabelColor);
    // With a right width of 0 the fill above spans no columns, and the text drawn at right + 4
    // falls outside the clip, so the left strip takes the label instead.
    if (rightWidth == 0)
        painter.fillRect(
            QRect(QPoint(clip.left(), boxTop), QPoint(clip.left() + leftWidth - 1, boxTop + h + 1)),
            m_crossLabelColor);
    painter.setPen(text);
    const int textY = int(h / 2 + m_crossValueY - 2);
    painter.drawText(clip.right() + 4 - rightWidth, textY, m_crossValueText);
    if (rightWidth == 0)
        painter.drawText(clip.left() + 4, textY, m_crossValueText);
    const QRect timeBounds = painter.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, m_crossTimeText);
    const int tw = timeBounds.width();
    const int th = timeBounds.height();
    const int left = cursorAt.x() - tw / 2;
    painter.fillRect(
        QRect(QPoint(left, clip.bottom() - 16 - th + 1), QPoint(left + tw - 1, clip.bottom() - 16)),
        m_crossLabelColor);
    painter.drawText(left, clip.bottom() - 19, m_crossTimeText);
}

// The module's skin gives the fonts and area colours; without one the built-in ones stay.
void CRGraphWidget::LoadSkinData()
{
    if (const CSkin* skin = m_context ? m_context->GetSkin() : nullptr) {
        m_areaFont = skin->chartFont.font();
        m_areaTitleFont = skin->areaTitleFont.font();
        m_backgroundColor = skin->backColor;
        m_gridColor = skin->areaGridColor;
        m_fontColor = skin->fontColor;
    }
    ApplyChartLook();
    if (m_scrollBar)
        m_scrollBar->SetRBtnState(m_timeScale->IsAutoScroll());
    // Up to three slots stay free after the newest bar while autoscroll is on; GetFreeSlotCount
    // reads this number.
    m_timeScale->SetAutoScrollPositions(3);
}

void CRGraphWidget::ApplyChartLook()
{
    m_timeScale->SetColors(m_backgroundColor, m_gridColor, m_fontColor);
    // A font of 8 points gives 26. The font has to be sized in points: Qt's pointSize() is -1 for
    // one sized in pixels, which would give 8.
    m_timeScale->SetHeight(2 * m_areaFont.pointSize() + 10);
    for (CRGraphArea* area : m_areas)
        area->SetProperties(CRGraphArea::Properties(this));
    // Comes last, because the widths are measured with the font in the first area's properties,
    // renewed just above.
    UpdateScaleWidth();
}

void CRGraphWidget::SetScalesShown(bool left, bool right)
{
    m_leftScaleShown = left;
    m_rightScaleShown = right;
    UpdateScaleWidth();
}

// Sizes the strips by two texts: the bold highest price of each indicator's first line, and the
// label of a root indicator's first line in the regular font. A strip that isn't shown ends with
// width 0.
void CRGraphWidget::UpdateScaleWidth()
{
    if (m_loading)
        return;
    m_rightScaleWidth = 0;
    m_leftScaleWidth = 0;
    const QFont areaFont = m_areas.empty() ? m_areaFont : m_areas.front()->GetProperties().font;
    QFont bold = areaFont;
    bold.setBold(true);
    for (const CRIndicator* group : m_indicators) {
        const CRPrimitive* line = group->GetCount() > 0 ? (*group)[0] : nullptr;
        if (!line || !MeasuresScale(line))
            continue;
        const BaseDpa::FieldType field = line->HasField(BaseDpa::HIGH) ? BaseDpa::HIGH : BaseDpa::VALUE;
        const double highest = line->FindMaxElement(field, 0, line->GetDataPointCount() - 1);
        const int e = m_boldScaleTexts.Width(bold, PriceText(line, highest));
        // The strip grows only when a text needs more than the slack already given: 40 gives 56,
        // then 44 fits (55) and keeps 56, while 46 needs 57 and gives 62.
        if (e + 11 > m_rightScaleWidth)
            m_rightScaleWidth = e + 16;
    }
    if (m_leftScaleWidth == 0)
        m_leftScaleWidth = m_rightScaleWidth;

    int label = 0;
    if (!m_areas.empty() && m_lastValueLabel) {
        for (const CRIndicator* group : m_indicators) {
            const CRPrimitive* line = group->GetCount() > 0 ? (*group)[0] : nullptr;
            if (!group->IsRoot() || !line || !MeasuresScale(line))
                continue;
            label = std::max(label, m_scaleTexts.Width(areaFont, PriceText(line, line->GetOpen(0))) + 11);
        }
    }
    // The label widens the left strip only while the right one is hidden; with both shown, the
    // right one alone is widened.
    if (m_leftScaleShown && !m_rightScaleShown && m_lastValueLabel)
        m_leftScaleWidth = std::max(m_leftScaleWidth, label);
    if (m_rightScaleShown && m_lastValueLabel)
        m_rightScaleWidth = std::max(m_rightScaleWidth, label);
    if (!m_leftScaleShown)
        m_leftScaleWidth = 0;
    if (!m_rightScaleShown)
        m_rightScaleWidth = 0;
}

// Remembers widths for one font at a time. Bold and regular texts therefore have a cache each: in
// a shared one, each change between the two fonts would empty it.
int CRGraphWidget::ScaleTextWidths::Width(const QFont& font, const QString& text)
{
    if (font != m_font) {
        m_font = font;
        m_widths.clear();
    }
    const auto found = m_widths.constFind(text);
    if (found != m_widths.constEnd())
        return *found;
    constexpr int kMostTexts = 256;
    // Prices keep changing, so the cache is emptied once it holds 256 texts instead of growing
    // without end.
    if (m_widths.size() >= kMostTexts)
        m_widths.clear();
    // Left-aligned at the top-left corner: the width is the text's alone, whatever the rectangle.
    const QRect measured = QFontMetrics(font).boundingRect(QRect(0, 0, 1, 1), kLeftTop, text);
    // QRect::right() is left + width - 1, so this is one less than the rectangle's width: 40
    // columns give 39. The callers add 11 or 16 for the margins.
    const int width = measured.right() - measured.left();
    m_widths.insert(text, width);
    return width;
}

void CRGraphWidget::SetAreasLook(
    QRgb background, QRgb grid, QRgb font, const QFont& areaFont, const QFont& titleFont)
{
    m_backgroundColor = background;
    m_gridColor = grid;
    m_fontColor = font;
    m_areaFont = areaFont;
    m_areaTitleFont = titleFont;
    update();
}

void CRGraphWidget::UpdateData()
{
    QRegion live;
    // When the live frame can foretell the changed parts, they alone are invalidated, and
    // m_livePending tells the next paintEvent to treat its paint as live.
    if (m_liveFrame->Predicts(*this, live)) {
        m_livePending = true;
        update(live);
        return;
    }
    update(DataRegion());
}

// The window on the screen keeps what its paints drew. A paint of the live rectangles draws what
// meets them, clipped to them, so that they show what a whole paint would, once the rest is
// known to be as it was; else the window is painted whole, and this paint leaves the screen as
// it was meanwhile (the window paints every pixel it covers, so that nothing paints under it).
// The last-value labels' rows are found with the last paint's measures: a paint that measured
// them otherwise is followed by a whole one.
void CRGraphWidget::paintEvent(QPaintEvent* event)
{
    if (m_loading || m_hidden || m_stopped)
        return;
    // Under the scroll bar row alone (a child there repainting itself) the window draws the
    // row's colour and nothing of its areas, which all lie above the row.
    const int barHeight = m_scrollBar ? m_scrollBar->height() : 0;
    if (!m_livePending && barHeight > 0
        && !event->region().intersects(QRect(0, 0, width(), height() - barHeight))) {
        QPainter painter(this);
        painter.fillRect(0, height() - barHeight, width(), barHeight, QColor(kScrollRowColor));
        return;
    }
    // Nothing of the data region lies outside the event's region. Such a paint counts as whole
    // even when a live update was merged into it.
    const bool whole = (DataRegion() - event->region()).isEmpty();
    const bool live = m_livePending && !whole;
    m_livePending = false;
    if (live && !m_liveFrame->Holds(*this, event->region())) {
        m_liveFrame->Forget();
        update(DataRegion());
        return;
    }
    // The last values' rows were found with the measures of the last paint.
    std::vector<std::pair<int, int>> measures;
    // Stays empty for a paint that isn't live, so the comparison after the drawing then runs zero
    // times.
    for (size_t a = 0; live && a < m_areas.size(); ++a)
        measures.push_back(m_areas[a]->LiveRowMeasures());
    m_clippedPaint = live;
    if (live)
        m_paintRegion = event->region();
    QPainter painter(this);
    DrawAll(painter, true);
    painter.end();
    m_clippedPaint = false;
    m_paintRegion = QRegion();
    // A whole paint alone gives the live frame a new state to compare with; a partial one leaves
    // it as it was.
    if (whole) {
        m_liveFrame->Take(*this);
        return;
    }
    for (size_t a = 0; a < m_areas.size() && a < measures.size(); ++a) {
        if (m_areas[a]->LiveRowMeasures() != measures[a]) {
            m_liveFrame->Forget();
            update(DataRegion());
            return;
        }
    }
}

void CRGraphWidget::OnSaveImgToFile()
{
    CChartImageExport::SaveImgToFile(this);
}
