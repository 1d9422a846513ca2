#pragma once

#include "modules/dealing/forms/bases/dealingbaseform.h"

#include <QList>
#include <QPair>
#include <QStringList>

namespace Gui {

// The account's money figures, rebuilt whenever the session has new account data.
class FormAccountInformation : public DealingBaseForm
{
    Q_OBJECT
public:
    // What the rows are made of, read from the session.
    struct Figures
    {
        double balance = 0;
        double profit = 0;
        double grossProfit = 0;
        double reserves = 0;
        double available = 0;
        bool hasMarginCallLevel = false;
        double marginCallLevel = 0;
        QString bonus;
    };

    explicit FormAccountInformation(ids::CIdsBase* session);

    // The value texts in row order: balance, bonus (only when given), current P/L, funds,
    // reserves, available funds, deposit usage, margin level.
    static QStringList Values(const Figures& figures);
    ~FormAccountInformation() override;

    void Update();
    void ClearInformationModel();
    // The bonus funds with 2 decimals, or "" when the account may not use them.
    QString GetIncentivesMoneyValue() const;
    const QList<QObject*>& Rows() const { return m_rows; }

public slots:
    void CloseForm();

private slots:
    void OnUserInfoUpdated();

private:
    using Pair = QPair<QString, QString>;

    QList<QObject*> m_rows;
    Pair m_balance, m_bonus, m_reserves, m_profit, m_funds, m_available, m_usage, m_margin;
};

} // namespace Gui
