/*
 * Declares a list model whose rows are addressed by plain row numbers from QML. Ticks are written
 * through setChecked and read back together through GetAddedInstrumentsList.
 */
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

namespace Model {

class InstrumentsListWindowItem;

// Every instrument of the store, unticked, for one opening of the list window.
class InstrumentsListWindowModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // Numbered from Qt::UserRole + 1 to stay clear of Qt's own roles; roleNames gives QML the
    // matching names.
    enum Roles { aliasInstrument = Qt::UserRole + 1, isCheckedInstrument };

    explicit InstrumentsListWindowModel(QObject* parent = nullptr);
    ~InstrumentsListWindowModel() override;

    void AddItem(const QString& name, const QString& alias, bool checked);
    Q_INVOKABLE int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex& index, int role) const override;
    Q_INVOKABLE void setChecked(int index, bool checked);
    QHash<int, QByteArray> roleNames() const override;
    QStringList GetAddedInstrumentsList() const;

private:
    // Owned by the model and deleted in its destructor.
    QList<InstrumentsListWindowItem*> m_items;
};

} // namespace Model
