#pragma once

#include "modules/shell/models/instrumentslistitem.h"

#include <QAbstractListModel>
#include <QList>

namespace Common {
class CommonInstrument;
}

namespace Model {

// The instrument buttons of a chart frame's bar, one row per instrument shown in the frame.
class InstrumentsList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
public:
    enum Roles { NameRole = Qt::UserRole + 1, PriceDirectionRole = Qt::UserRole + 2 };

    explicit InstrumentsList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);

    void InsertInstrument(int position, const Common::CommonInstrument* instrument);
    void RemoveInstrument(const Common::CommonInstrument* instrument);
    void Activate(const QString& identifier);
    void SetPriceChangeDirection(
        const QString& identifier, InstrumentsListItem::MainModulePriceDirection direction);
    int GetItemIndexById(const QString& identifier) const;

public slots:
    QString HightlightUSD(const QString& text) const;

signals:
    // Only the form without argument is emitted: the form reads currentIndex in its handler.
    void currentIndexChanged(int currentIndex);
    void currentIndexChanged();

private slots:
    void OnItemDataChanged(const Model::InstrumentsListItem* item);

private:
    QList<InstrumentsListItem*> m_items;
    int m_currentIndex = 0;
};

} // namespace Model
