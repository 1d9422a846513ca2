#pragma once

#include "modules/news/api/newsdatapoint.h"
#include "modules/newsviewer/model/iselectionaction.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>

#include <ctime>
#include <memory>
#include <vector>

using TNewsTitleData = NewsfeedModule::CNewsDataPointTitle;

namespace Model {

class Item;

// The titles of one news panel, newest first, one row for each letter from "A" to "Z", and the
// title the user chose, which survives refills.
class List : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool isBigTimeframe READ IsBigTimeframe WRITE SetBigTimeframe NOTIFY TimeframeChanged)
public:
    enum Roles { DescriptionRole = 33, DateTimeRole = 34 };
    static constexpr int kMaxRows = 26;

    explicit List(QObject* parent);
    ~List() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Item* item(int row) const;
    void AppendItem(const TNewsTitleData& title, long candleTime, const QColor& colour);
    // Makes the row of the first title current without announcing it.
    void SelectItem(const std::vector<TNewsTitleData>& titles);
    // Selects the chosen title again after a refill, or nothing when it is gone.
    void UpdateSelected();
    Item* GetItemByTitle(const TNewsTitleData& title) const;
    QList<Item*>::const_iterator GetModelIteratorByTitle(const TNewsTitleData& title) const;
    void Clear();
    void EraseList();
    void DeleteLastOverfullNews();
    const TNewsTitleData& SelectedTitle() const { return m_selected; }

    Q_INVOKABLE int GetItemHeight(int row) const;
    Q_INVOKABLE bool SetItemHeight(int row, int height);
    Q_INVOKABLE void ItemClicked(int row);
    Q_INVOKABLE void ItemDoubleClick(int row);
    Q_INVOKABLE void NotifyAboutSelection(int row);
    Q_INVOKABLE bool IsBigTimeframe() const { return m_bigTimeframe; }
    Q_INVOKABLE void SetBigTimeframe(bool bigTimeframe);

signals:
    void ShowNewsBodyClicked(TNewsTitleData title, time_t time);
    void ItemNewsClicked(TNewsTitleData title, time_t time);
    void currentIndexChangedByModule(int index);
    void TimeframeChanged();

private slots:
    void handleItemChange();

private:
    bool IsValidRow(int row) const { return row >= 0 && row < m_items.size(); }

    QList<Item*> m_items;
    TNewsTitleData m_selected;
    bool m_bigTimeframe = false;
    std::unique_ptr<FinanceViewer::ISelectionAction> m_action;
};

} // namespace Model
