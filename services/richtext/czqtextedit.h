#pragma once

#include <QStringList>
#include <QTextEdit>

class QMenu;

namespace Common {

// A text edit whose context menu has translatable captions.
class CZqTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit CZqTextEdit(QWidget* parent = nullptr, const char* text = nullptr);
    CZqTextEdit(const QString& text, const QString& unused, QWidget* parent, const char* name);

    // A null caption keeps the default of its entry.
    void setPopupMenuText(const QString& undo, const QString& redo, const QString& cut, const QString& copy,
        const QString& paste, const QString& clear, const QString& selectAll);
    QMenu* createStandardContextMenu(const QPoint& position);

public slots:
    void clickMenuItem(int index);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QStringList m_captions;
};

} // namespace Common
