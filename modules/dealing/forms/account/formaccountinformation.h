#pragma once

#include "modules/dealing/forms/bases/dealingbaseform.h"

#include <QList>
#include <QPair>

namespace Gui {

// The account's money figures, rebuilt whenever the session has new account data.
class FormAccountInformation : public DealingBaseForm
{
    Q_OBJECT
public:
    explicit FormAccountInformation(ids::CIdsBase* session);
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
