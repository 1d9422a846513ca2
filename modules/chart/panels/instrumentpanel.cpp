#include "modules/chart/panels/instrumentpanel.h"

#include "framework/module/cmodule.h"
#include "gui/models/fontmodel.h"
#include "gui/painters/textlayoutcache.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QPainter>

namespace {
const QString kUsd = QStringLiteral("USD");
const QColor kUsdColour(0x32, 0x56, 0x83);

QFont ModelFont(Model::FontModel::ElementCode code)
{
    CModule* module = GetModule();
    auto fonts = module ? module->GetProvider<Model::FontModel>() : nullptr;
    return fonts ? fonts->GetFont(code, true) : QFont();
}
} // namespace

InstrumentPanel::InstrumentPanel(CRGraphArea* area)
    : m_area(area)
    , m_background(QStringLiteral(":/InstrumentPanel.png"))
{
}

QRect InstrumentPanel::Bounds() const
{
    if (m_drawn.isNull())
        return CRGraphWidget::WholePlane();
    return m_drawn;
}

void InstrumentPanel::Draw(QPainter& painter)
{
    // The panel stands right of the left value strip, whose labels it would cover.
    const CRGraphWidget* widget = m_area ? m_area->GetWidget() : nullptr;
    painter.save();
    painter.translate(widget ? widget->GetLeftScaleWidth() : 0, 0);
    const QPainter::RenderHints hints = painter.renderHints();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const qreal pw = m_background.width();
    const qreal ph = m_background.height();
    painter.drawPixmap(QRectF(10.0, 20.0, pw, ph), m_background, QRectF(m_background.rect()));
    // The box and its texts, which are cut at their rectangles; a pixel more for the smoothing.
    QRect drawn = QRectF(10.0, 20.0, pw, ph).toAlignedRect();

    painter.setFont(ModelFont(Model::FontModel::FontGraphGUINameInstrumentLabel));
    painter.setPen(Qt::black);
    const QRectF text(10.0, 27.0, pw, ph - 7);
    auto draw = [&painter, widget](const QRectF& rect, int flags, const QString& words) {
        if (widget)
            widget->TextLayouts().Draw(painter, rect, flags, words);
        else
            painter.drawText(rect, flags, words);
    };
    if (!m_instrumentName.contains(kUsd)) {
        draw(text, Qt::AlignHCenter | Qt::AlignTop, m_instrumentName);
    } else {
        // The name stays centred as a whole while its parts are drawn in two colours.
        const int w = widget ? widget->TextLayouts().Advance(painter, m_instrumentName)
                             : painter.fontMetrics().horizontalAdvance(m_instrumentName);
        const qreal c = 10.0 + pw * 0.5;
        const QRectF r(c - w / 2, text.top(), w / 2 * 2 + 1, text.height());
        // A name wider than the box reaches past it.
        drawn |= r.toAlignedRect();
        QString rest = m_instrumentName;
        rest.remove(kUsd);
        const bool usdFirst = m_instrumentName.startsWith(kUsd);
        painter.setPen(usdFirst ? kUsdColour : QColor(Qt::black));
        draw(r, Qt::AlignLeft | Qt::AlignTop, usdFirst ? kUsd : rest);
        painter.setPen(usdFirst ? QColor(Qt::black) : kUsdColour);
        draw(r, Qt::AlignRight | Qt::AlignTop, usdFirst ? rest : kUsd);
    }

    painter.setFont(ModelFont(Model::FontModel::FontGraphGUINameTimeHorizonLabel));
    painter.setPen(Qt::black);
    draw(QRectF(10.0, 55.0, pw, ph - 35), Qt::AlignHCenter | Qt::AlignTop, m_timeframeName);

    painter.setRenderHint(QPainter::Antialiasing, hints.testFlag(QPainter::Antialiasing));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, hints.testFlag(QPainter::SmoothPixmapTransform));
    // The bounds are the window's; a print or a picture of the chart leaves them.
    if (widget && painter.device() == widget)
        m_drawn = drawn.translated(widget->GetLeftScaleWidth(), 0).adjusted(-1, -1, 1, 1);
    painter.restore();
}
