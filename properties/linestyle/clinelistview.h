#pragma once

#include <QTreeWidget>

// The list of the edited lines, by name.
class CLineListView : public QTreeWidget
{
    Q_OBJECT

public:
    CLineListView(QWidget* parent, const char* name, Qt::WindowFlags flags = Qt::WindowFlags());
};
