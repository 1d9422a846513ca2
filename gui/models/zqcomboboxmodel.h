#pragma once

#include <QAbstractListModel>
#include <QList>

namespace Model {

class ZQComboBoxModelItem;

// The items of the combo boxes: id, text and image per row. Edits are never announced, only
// insertions at the end and clearing.
class ZQComboBoxModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { IdRole = Qt::UserRole + 1, TextRole, ImageRole };

    explicit ZQComboBoxModel(QObject* parent = nullptr);
    ~ZQComboBoxModel() override;

    void AddItem(int id, const QString& text, const QString& image);
    void Clear();

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    int rowCount() const;
    QString GetItem(int index) const;

protected:
    const ZQComboBoxModelItem* ItemAt(int row) const;

private:
    QList<ZQComboBoxModelItem*> m_items;
};

} // namespace Model
