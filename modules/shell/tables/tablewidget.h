#pragma once

#include "modules/shell/tables/simplemoduleqmlwidget.h"

namespace Gui {

// The quotes table on the front of the tables card; it asks the table for its default list.
class TableWidget : public SimpleModuleQmlWidget
{
    Q_OBJECT
public:
    explicit TableWidget(QWidget* parent = nullptr);
};

} // namespace Gui
