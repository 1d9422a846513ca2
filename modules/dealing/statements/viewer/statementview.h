#pragma once

#include <QTextBrowser>
#include <QUrl>

namespace Gui {

// A statement shown inside its window. Qt's rich text runs no script; this view also loads
// nothing the document names (no file, no address of any host) and follows no link, so a
// statement the server wrote reaches nothing from here.
class StatementView : public QTextBrowser
{
    Q_OBJECT
public:
    explicit StatementView(QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

    // Shows a statement within the view's bounds (a line first says what was left out). Cells
    // keep their text on one line: a column is as wide as its content and the view scrolls
    // sideways where the table does not fit.
    void ShowStatement(const QString& html);

    // What the documents shown so far asked to load; every request was refused.
    QList<QUrl> RefusedLoads() const { return m_refused; }

private:
    QList<QUrl> m_refused;
};

} // namespace Gui
