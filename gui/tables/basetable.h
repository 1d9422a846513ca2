#pragma once

#include <QTreeView>

namespace Gui {

// A tree view used as a flat table, with the library's table look on itself and its header.
class BaseTable : public QTreeView
{
public:
    explicit BaseTable(QWidget* parent = nullptr);
};

} // namespace Gui
