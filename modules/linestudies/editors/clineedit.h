#pragma once

#include <QLineEdit>

class QMenu;

// A line edit with the module's edit menu; it does not show the menu itself.
class CLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CLineEdit(QWidget* parent = nullptr, const char* name = nullptr);
    CLineEdit(const QString& text, QWidget* parent, const char* name = nullptr);
    CLineEdit(const QString& text, const QString& inputMask, QWidget* parent, const char* name = nullptr);

    // The caller owns the menu.
    QMenu* createPopupMenu();

public slots:
    void clickMenuItem(int id);
};
