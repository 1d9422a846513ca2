#include "modules/dealing/statements/viewer/statementview.h"

namespace Gui {

StatementView::StatementView(QWidget* parent)
    : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setSearchPaths({});
}

QVariant StatementView::loadResource(int, const QUrl& name)
{
    m_refused << name;
    return QVariant();
}

} // namespace Gui
