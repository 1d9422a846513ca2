#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QTextCursor>
#include <QTextDocument>

namespace Common {

// A read-only rich text of a QML form with links that open in the system browser. It lays out
// and paints a text document itself, so hovering, clicking and selecting need no widget.
class RichTextItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(TextFormats textFormat READ textFormat WRITE setTextFormat NOTIFY textFormatChanged)
    Q_PROPERTY(
        bool isMouseOverLink READ isMouseOverLink WRITE setIsMouseOverLink NOTIFY isMouseOverLinkChanged)
public:
    enum TextFormats { AutoText = 0, PlainText = 1, RichText = 2, StyledText = 3 };
    Q_ENUM(TextFormats)

    explicit RichTextItem(QQuickItem* parent = nullptr);

    // RichText reads the document as HTML, the other formats as plain text.
    QString text() const;
    TextFormats textFormat() const { return m_format; }
    bool isMouseOverLink() const { return m_overLink; }
    QTextDocument* Document() { return &m_document; }
    const QTextDocument* Document() const { return &m_document; }
    QString SelectedText() const { return m_cursor.selectedText(); }
    // The link target at a point of the item, empty when there is none.
    QString AnchorAt(const QPointF& point) const;

    void paint(QPainter* painter) override;

public slots:
    virtual void setText(const QString& text);
    // Kept for later texts; the text shown is not rendered again.
    void setTextFormat(Common::RichTextItem::TextFormats textFormat);
    void setIsMouseOverLink(bool isMouseOverLink);

signals:
    void textChanged();
    void textFormatChanged();
    void isMouseOverLinkChanged();

protected:
    void ShowText(const QString& text);
    void SetColors(const QColor& background, const QColor& foreground);
    void SetSelectionEnabled(bool enabled);
    bool SelectionEnabled() const { return m_selectionEnabled; }
    // Resizes the item to its document.
    void AdjustHeight();

    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int PositionAt(const QPointF& point) const;

    QTextDocument m_document;
    QTextCursor m_cursor;
    TextFormats m_format = AutoText;
    bool m_overLink = false;
    bool m_selectionEnabled = true;
    QColor m_background = Qt::white;
    QColor m_foreground = Qt::black;
};

} // namespace Common
