#pragma once

#include "gui/combo/basecombobox.h"

#include <QAbstractListModel>
#include <QList>

namespace GraphGui {

class IndicatorsModelItem;

// The tool bar's indicator list: one row per indicator, read by the list control through the
// combo box roles (id, name, and the object name in the third place).
class GraphToolBarIndicatorsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles {
        IdRole = Gui::BaseComboBox::IdRole,
        NameRole = Gui::BaseComboBox::TextRole,
        ObjectNameRole = Gui::BaseComboBox::IconRole,
    };

    explicit GraphToolBarIndicatorsModel(QObject* parent = nullptr);

    void AddItem(int id, const QString& name, const QString& objectName);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The id of the row; 0 outside the list.
    int GetIndicatorId(int row) const;
    // The indicator's number in the level-switch reports; -1 for an unknown id.
    static int GetLevelSwitchNumber(int indicatorId);

private:
    QList<IndicatorsModelItem*> m_items;
};

} // namespace GraphGui
