#pragma once

#include <QTextEdit>

class QMenu;

// A text edit with the module's edit menu; it does not show the menu itself.
class CTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit CTextEdit(QWidget* parent = nullptr, const char* name = nullptr);
    CTextEdit(const QString& text, const QString& context, QWidget* parent, const char* name = nullptr);

    // The caller owns the menu; the position is not used.
    QMenu* createPopupMenu(const QPoint& position);

public slots:
    void clickMenuItem(int id);
};
