#pragma once

#include <QMenu>

class QKeySequence;

// A pop-up menu whose actions carry integer ids in their data. An index of -1, another
// negative one or one at or past the end appends; a smaller one inserts before that action.
class CRMenu : public QMenu
{
    Q_OBJECT
public:
    explicit CRMenu(QWidget* parent = nullptr);

    QAction* findActionForId(int id) const;
    // -1 for a null action or one without data.
    int findIdForAction(QAction* action) const;
    // A non-negative id that no action of the menu or its sub-menus carries.
    int getNewId() const;

    int insertSeparator(int index);
    int insertItem(QAction* action, int id, int index);
    int insertAny(const QIcon* icon, const QString* text, const QObject* receiver, const char* member,
        const QKeySequence* shortcut, const QMenu* popup, int id, int index);

private:
    void Place(QAction* action, int index);
};
