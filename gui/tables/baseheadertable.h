#pragma once

#include <QHeaderView>

namespace model {
class BaseHeaderTableModel;
}

namespace Gui {

// A 19-pixel header with its own column model.
class BaseHeaderTable : public QHeaderView
{
public:
    BaseHeaderTable(Qt::Orientation orientation, QWidget* parent = nullptr);

    void AddColumnHeader(
        const QString& title, Qt::Alignment alignment, QHeaderView::ResizeMode mode, int width);
    model::BaseHeaderTableModel* HeaderModel() const { return m_model; }

private:
    model::BaseHeaderTableModel* m_model = nullptr;
};

} // namespace Gui
