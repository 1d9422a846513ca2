/*
 * Shows a news text whose runs of spaces survive HTML rendering, and sizes the item to its font.
 * Text goes through NormaliseSpaces before the base class renders it, while a font change measures
 * the plain text again and sets the height.
 */
#include "services/richtext/qmlnewsbodyedit.h"

#include "fonts/manager.h"
#include "framework/module/moduleprovidersearcher.h"
#include "gui/models/fontmodel.h"

#include <QFontMetricsF>

#include <cmath>

namespace Common {

QmlNewsBodyEdit::QmlNewsBodyEdit(QQuickItem* parent)
    : RichTextItem(parent)
{
    CModule* module = GetModule();
    if (module && module->GetProvider<font::Manager>())
        Document()->setDefaultFont(Model::FontModel().GetFont(Model::FontModel::FontNewsBody, true));
}

QString QmlNewsBodyEdit::NormaliseSpaces(const QString& text)
{
    QString result = text;
    result.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    // Existing entities were made plain first, so a single one ends as a normal space. For three
    // spaces this pass gives "&nbsp;&nbsp; " and the next one converts the space left over.
    result.replace(QLatin1String("  "), QLatin1String("&nbsp;&nbsp;"));
    result.replace(QLatin1String("&nbsp; "), QLatin1String("&nbsp;&nbsp;"));
    return result;
}

void QmlNewsBodyEdit::setText(const QString& text)
{
    ShowText(NormaliseSpaces(text));
    emit textChanged();
}

void QmlNewsBodyEdit::setFont(const QFont& font)
{
    if (font == Document()->defaultFont())
        return;
    Document()->setDefaultFont(font);
    Measure();
    update();
    emit fontChanged();
}

void QmlNewsBodyEdit::Measure()
{
    const QFontMetricsF metrics(Document()->defaultFont());
    const QRectF bounds = metrics.boundingRect(
        QRectF(0, 0, std::max<qreal>(width(), 1), 1e9), Qt::TextWordWrap, Document()->toPlainText());
    // An empty text has empty bounds and keeps the height it had.
    if (bounds.isEmpty())
        return;
    const qreal height = std::ceil(bounds.height()) + 5;
    setImplicitHeight(height);
    setHeight(height);
}

} // namespace Common
