/*
 * Shows a headline as unselectable rich text and keeps the item as tall as its wrapped text.
 * Changes of text, font and width all end in the same height calculation. A press passed on by the
 * row is mapped into the item's own coordinates, and a link found there is opened in the browser.
 */
#include "modules/newsviewer/panel/qmlnewstitleviewer.h"

#include "services/files/desktop.h"
#include "services/richtext/qmlnewsbodyedit.h"

#include <QFontMetrics>

#include <climits>
#include <cmath>

namespace Components {

QmlNewsTitleViewer::QmlNewsTitleViewer(QQuickItem* parent)
    : RichTextItem(parent)
{
    SetColors(Qt::transparent, Qt::black);
    SetSelectionEnabled(false);
}

void QmlNewsTitleViewer::setText(const QString& text)
{
    ShowText(Common::QmlNewsBodyEdit::NormaliseSpaces(text));
    FitHeight();
    emit textChanged();
}

void QmlNewsTitleViewer::setFont(const QFont& font)
{
    if (font == Document()->defaultFont())
        return;
    Document()->setDefaultFont(font);
    FitHeight();
    update();
    emit fontChanged();
}

void QmlNewsTitleViewer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    RichTextItem::geometryChange(newGeometry, oldGeometry);
    // FitHeight sets the height, which brings control back here; with the width unchanged that
    // second pass stops instead of measuring again.
    if (!qFuzzyCompare(newGeometry.width(), oldGeometry.width()))
        FitHeight();
}

// An empty text keeps the height it had.
void QmlNewsTitleViewer::FitHeight()
{
    const int w = int(std::round(width()));
    const QRect bounds
        = QFontMetrics(Document()->defaultFont())
              .boundingRect(QRect(0, 0, w, INT_MAX), Qt::TextWordWrap, Document()->toPlainText());
    if (bounds.width() <= 0 || bounds.height() <= 0)
        return;
    const int h = bounds.height() + 5;
    setImplicitHeight(h);
    setHeight(h);
}

void QmlNewsTitleViewer::onParentMousePress(double x, double y)
{
    QPointF point(std::trunc(x), std::trunc(y));
    QQuickItem* from = parentItem();
    // Climbs from the parent to the third ancestor, whose coordinates x and y are in, or to the
    // nearest one that exists. Without a parent the truncated point is used unmapped.
    if (from && from->parentItem())
        from = from->parentItem()->parentItem() ? from->parentItem()->parentItem() : from->parentItem();
    if (from)
        point = mapFromItem(from, QPointF(x, y));
    const QString anchor = AnchorAt(point);
    if (!anchor.isEmpty())
        Common::OpenBrowser(anchor);
}

} // namespace Components
