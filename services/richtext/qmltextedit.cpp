/*
 * Adds colours, a selection switch and an optional automatic height to the rich text item, as
 * properties for QML. The setters of these properties return early on an equal value, so bindings
 * see a signal just for a real change, whereas setText signals each time.
 */
#include "services/richtext/qmltextedit.h"

#include "gui/models/fontmodel.h"
#include "gui/quick/qmltypes.h"
#include "services/richtext/qmlnewsbodyedit.h"

namespace Common {

QmlTextEdit::QmlTextEdit(QQuickItem* parent)
    : RichTextItem(parent)
{
    Document()->setDefaultFont(Model::FontModel().GetFont(Model::FontModel::FontStandartLabel));
    SetColors(m_background, m_foreground);
}

void QmlTextEdit::RegisterTypes()
{
    Gui::QmlTypes::Register<QmlTextEdit>("ZqComponent", 1, 0, "QmlTextEdit");
    Gui::QmlTypes::Register<QmlNewsBodyEdit>("ZqComponent", 1, 0, "QmlNewsBodyEdit");
}

void QmlTextEdit::setText(const QString& text)
{
    // Calls ShowText instead of the base setText, which would emit textChanged before the height
    // fits the new text.
    ShowText(text);
    if (m_heightAutoAdjust)
        AdjustHeight();
    emit textChanged();
}

void QmlTextEdit::setIsSelectionEnabled(bool isSelectionEnabled)
{
    if (SelectionEnabled() == isSelectionEnabled)
        return;
    SetSelectionEnabled(isSelectionEnabled);
    emit isSelectionEnabledChanged();
}

void QmlTextEdit::setHeightAutoAdjust(bool heightAutoAdjust)
{
    if (m_heightAutoAdjust == heightAutoAdjust)
        return;
    // Switching this on does not resize at once; the next text or width change does.
    m_heightAutoAdjust = heightAutoAdjust;
    emit heightAutoAdjustChanged();
}

void QmlTextEdit::setTextBackground(const QColor& textBackground)
{
    if (m_background == textBackground)
        return;
    m_background = textBackground;
    SetColors(m_background, m_foreground);
    emit textBackgroundChanged();
}

void QmlTextEdit::setTextForeground(const QColor& textForeground)
{
    if (m_foreground == textForeground)
        return;
    m_foreground = textForeground;
    SetColors(m_background, m_foreground);
    emit textForegroundChanged();
}

void QmlTextEdit::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    // The base class goes first because it passes the new width to the document, and AdjustHeight
    // reads the size that results from it.
    RichTextItem::geometryChange(newGeometry, oldGeometry);
    // Adjusting sets the height, which comes back here: only a new width lays the text out anew.
    if (m_heightAutoAdjust && !qFuzzyCompare(newGeometry.width(), oldGeometry.width()))
        AdjustHeight();
}

} // namespace Common
