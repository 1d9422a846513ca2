/*
 * Renders text into a QTextDocument and paints it as a Qt Quick item, with links and mouse
 * selection. ShowText fills the document, geometryChange gives it the wrapping width, and paint
 * draws it with the current cursor's selection. Mouse positions are mapped back through the same
 * document layout, to a link target or a character position. Changes that affect the picture end
 * in update(), which schedules the repaint.
 */
#include "services/richtext/richtextitem.h"

#include "services/files/desktop.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocumentFragment>

#include <cmath>

namespace Common {

RichTextItem::RichTextItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , m_cursor(&m_document)
{
    // Without a margin, document and item coordinates coincide, so mouse points go to the layout
    // unconverted.
    m_document.setDocumentMargin(0);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setPosition(QPointF(0, 0));
}

QString RichTextItem::text() const
{
    // toHtml writes a complete HTML document from the parsed content, so the result differs from
    // the string that was set.
    return m_format == RichText ? m_document.toHtml() : m_document.toPlainText();
}

void RichTextItem::setText(const QString& text)
{
    ShowText(text);
    emit textChanged();
}

void RichTextItem::ShowText(const QString& text)
{
    // AutoText and StyledText both let Qt guess from the content: "<b>x</b>" is read as HTML, "x"
    // as plain text.
    const bool rich = m_format == RichText || (m_format != PlainText && Qt::mightBeRichText(text));
    if (rich)
        m_document.setHtml(text);
    else
        m_document.setPlainText(text);
    // A fresh cursor drops the selection, whose positions belonged to the old text.
    m_cursor = QTextCursor(&m_document);
    update();
}

void RichTextItem::setTextFormat(TextFormats textFormat)
{
    m_format = textFormat;
}

void RichTextItem::setIsMouseOverLink(bool isMouseOverLink)
{
    if (m_overLink == isMouseOverLink)
        return;
    m_overLink = isMouseOverLink;
    emit isMouseOverLinkChanged();
}

void RichTextItem::SetColors(const QColor& background, const QColor& foreground)
{
    m_background = background;
    m_foreground = foreground;
    update();
}

void RichTextItem::SetSelectionEnabled(bool enabled)
{
    m_selectionEnabled = enabled;
    if (!enabled && m_cursor.hasSelection()) {
        m_cursor.clearSelection();
        update();
    }
}

void RichTextItem::AdjustHeight()
{
    // The size depends on the text width last set in geometryChange, so the width has to be in
    // place before this call.
    const QSizeF size = m_document.size();
    setHeight(std::round(size.height()));
    setImplicitHeight(std::round(size.height()));
}

QString RichTextItem::AnchorAt(const QPointF& point) const
{
    return m_document.documentLayout()->anchorAt(QPointF(std::round(point.x()), std::round(point.y())));
}

int RichTextItem::PositionAt(const QPointF& point) const
{
    // FuzzyHit takes the nearest character when the point lies beside the text; a result of -1
    // becomes the document start.
    const int position = m_document.documentLayout()->hitTest(point, Qt::FuzzyHit);
    return position < 0 ? 0 : position;
}

void RichTextItem::paint(QPainter* painter)
{
    painter->fillRect(boundingRect(), m_background);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, m_foreground);
    if (m_cursor.hasSelection()) {
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = m_cursor;
        selection.format.setBackground(context.palette.brush(QPalette::Highlight));
        selection.format.setForeground(context.palette.brush(QPalette::HighlightedText));
        context.selections << selection;
    }
    context.clip = boundingRect();
    m_document.documentLayout()->draw(painter, context);
}

void RichTextItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The height has no influence on wrapping, so a change of height alone skips the new layout.
    if (!qFuzzyCompare(newGeometry.width(), oldGeometry.width()))
        m_document.setTextWidth(std::round(newGeometry.width()));
}

void RichTextItem::hoverMoveEvent(QHoverEvent* event)
{
    setIsMouseOverLink(!AnchorAt(event->position()).isEmpty());
}

void RichTextItem::hoverLeaveEvent(QHoverEvent*)
{
    setIsMouseOverLink(false);
}

void RichTextItem::mousePressEvent(QMouseEvent* event)
{
    // Moving without KeepAnchor drops the old selection and fixes the anchor from which
    // mouseMoveEvent extends the next one.
    m_cursor.setPosition(PositionAt(event->position()));
    update();
    // An accepted press makes this item the receiver of the moves and the release that follow.
    event->accept();
    const QString anchor = AnchorAt(event->position());
    if (!anchor.isEmpty())
        OpenBrowser(anchor);
}

void RichTextItem::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_selectionEnabled)
        return;
    m_cursor.setPosition(PositionAt(event->position()), QTextCursor::KeepAnchor);
    update();
}

void RichTextItem::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

} // namespace Common
