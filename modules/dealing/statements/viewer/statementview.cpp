/*
 * Displays a statement's HTML with links switched off and answers each resource request with an
 * empty value after noting its address.
 */
#include "modules/dealing/statements/viewer/statementview.h"

#include "modules/dealing/statements/document/statementbounds.h"

namespace Gui {

StatementView::StatementView(QWidget* parent)
    : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setSearchPaths({});
    // Words are never broken inside; numbers and headers stay on their line.
    setWordWrapMode(QTextOption::WordWrap);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

void StatementView::ShowStatement(const QString& html)
{
    // Set before setHtml, because Qt applies a default style sheet only to HTML set after it.
    document()->setDefaultStyleSheet(QStringLiteral("td, th { white-space: nowrap; }"));
    setHtml(Report::BoundForView(html).html);
}

QVariant StatementView::loadResource(int, const QUrl& name)
{
    m_refused << name;
    return QVariant();
}

} // namespace Gui
