#pragma once

#include <QAbstractListModel>

#include <functional>
#include <vector>

namespace Model {

class ComboBoxModelItem;

// The actions of context menus and menu-like combo boxes. Items belong to the model's parent
// object, or to the model when it has none; Clear deletes them.
class ComboBoxModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles { TextRole = Qt::UserRole + 1, ImageRole, EnabledRole, NameActionRole };

    explicit ComboBoxModel(QObject* parent = nullptr);

    void AppendItem(const QString& text, const QString& image, bool enabled, std::function<void()> callback,
        const QString& nameAction = QString());
    void Clear();
    void ItemClicked(int index);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    // Rows are only appended or all removed; the count follows those two.
    void countChanged();

public slots:
    int count() const;
    Model::ComboBoxModelItem* get(int index) const;
    QString GetText(int index) const;
    QString GetImage(int index) const;
    bool IsEnabled(int index) const;
    QString GetNamAction(int index) const;

private:
    std::vector<ComboBoxModelItem*> m_items;
};

} // namespace Model
