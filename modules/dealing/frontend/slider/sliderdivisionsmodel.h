/*
 * Presents the slider's marks to QML as a list model, one row for each mark, and keeps the
 * percentage and lot bounds beside them as notifying properties. The row number ties the parts
 * together: the searches turn a percentage, a lot or a place into a row, and the getters and
 * setters take that row. The place of a mark comes from the view through SetXPosition, so the
 * searches by place mean something only once the view has laid the marks out.
 */
#pragma once

#include <QAbstractListModel>
#include <QList>

namespace IdsModule {
class DealInfoDeliverer;
class IdsInterface;
} // namespace IdsModule

namespace Model {

class SliderDivisionsModelItem;

// The marks of the lot slider for the deal being made, with the lot range and the percentages
// the handle may reach; the searches map the handle's place, a percentage or a lot to a mark.
class SliderDivisionsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int minimalMultiplier READ minimalMultiplier NOTIFY minimalMultiplierChanged)
    Q_PROPERTY(int maximalMultiplier READ maximalMultiplier NOTIFY maximalMultiplierChanged)
    Q_PROPERTY(long long minimalLotValue READ minimalLotValue NOTIFY minimalLotValueChanged)
    Q_PROPERTY(long long maximalLotValue READ maximalLotValue NOTIFY maximalLotValueChanged)
public:
    enum Roles {
        // Starting above Qt::UserRole keeps these apart from Qt's own roles; data gives an invalid
        // value for Qt::DisplayRole.
        LotValueRole = Qt::UserRole + 1,
        MultiplierRole,
        XPositionRole,
        XExtentRole,
        IsEnabledRole,
        IsBoldRole,
        IsLotValueTitleVisibleRole,
        IsMultiplierTitleVisibleRole,
        TitlesAlignmentRole
    };

    SliderDivisionsModel(const IdsModule::IdsInterface* session, const IdsModule::DealInfoDeliverer* deal,
        QObject* parent = nullptr);
    ~SliderDivisionsModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    int minimalMultiplier() const { return m_minimalMultiplier; }
    int maximalMultiplier() const { return m_maximalMultiplier; }
    long long minimalLotValue() const { return m_minimalLotValue; }
    long long maximalLotValue() const { return m_maximalLotValue; }

signals:
    void minimalMultiplierChanged();
    void maximalMultiplierChanged();
    void minimalLotValueChanged();
    void maximalLotValueChanged();

public slots:
    void Recalculate();
    // The searches answer -1 where no mark fits. With marks at 10 % and 12 %, an exact search for
    // 11 gives -1, the right one row 10 and the left one row 9.
    int FindExactDivisionByMultiplier(int multiplier) const;
    int FindExactDivisionByXPosition(double x) const;
    int FindNearestDivisionByXPosition(double x) const;
    int FindNearestRightDivisionByMultiplier(int multiplier) const;
    int FindNearestRightDivisionByLotValue(long long lot) const;
    int FindNearestLeftDivisionByMultiplier(int multiplier) const;
    int GetDivisionsCount() const { return int(m_items.size()); }
    int GetBoldDivisionsCount() const;
    // A row outside the list gives 0. The low marks of a small account hold 0 as well, so the
    // value alone does not tell the two cases apart.
    long long GetLotValue(int row) const;
    int GetMultiplier(int row) const;
    bool GetIsEnabled(int row) const;
    double GetXPosition(int row) const;
    int GetXExtent(int row) const;
    void SetXPosition(int row, double x);
    void SetXExtent(int row, int width);

private slots:
    void OnItemDataChanged(const Model::SliderDivisionsModelItem* item);

private:
    SliderDivisionsModelItem* At(int row) const;
    void Clear();

    const IdsModule::IdsInterface* m_session;
    const IdsModule::DealInfoDeliverer* m_deal;
    QList<SliderDivisionsModelItem*> m_items;
    // The bounds may lie outside the marks' 1 to 100: a largest lot of 1,000,000 gives -1 and
    // 1100, which leaves every mark in range.
    int m_minimalMultiplier = -1;
    int m_maximalMultiplier = -1;
    long long m_minimalLotValue = 0;
    long long m_maximalLotValue = 0;
};

} // namespace Model
