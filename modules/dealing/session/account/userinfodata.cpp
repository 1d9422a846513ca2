/*
 * Converts each source of account information, three binary records and an XML element, into the
 * one Data form. Lot sizes end up as integers: the two records with fractional lots are multiplied
 * by 10000, the other sources are taken as they come. The account type, incentive money, margin
 * call level and stop-out level are read only from XML and keep their defaults after a binary
 * record.
 */
#include "modules/dealing/session/account/userinfodata.h"

#include "common/numbers/numbers.h"
#include "common/settings/csettings.h"
#include "modules/dealing/protocol/wirenumbers.h"

namespace userinfo {

Data::Data(const UserInfo& r)
{
    m_login = QString::fromLatin1(r.login);
    // The lot arrives as a 4-byte float, so 0.01 is really 0.0099999998. Rounding to three
    // decimals before scaling gives 100 instead of 99.999998.
    m_minLot = WireNumbers::ToInt64(Common::RoundDouble(r.minLot, 3) * 10000);
    m_maxLot = WireNumbers::ToInt64(Common::RoundDouble(r.maxLot, 3) * 10000);
    // This record has no step of its own, so the smallest lot serves as the step.
    m_stepLot = m_minLot;
    m_deposit = r.deposit;
    m_commission = r.commission;
    m_swapCommission = r.swapCommission;
    m_serverMargin = r.serverMargin;
    m_minLimitPL = r.minLimitPL;
    m_groupType = r.groupType;
    m_bankId = r.bankId;
    m_accountKind = r.accountKind;
}

Data::Data(const UserInfoEx& r, const QString& login)
{
    m_login = login;
    // These lots arrive as 8-byte doubles and are scaled without the rounding used for UserInfo.
    m_minLot = WireNumbers::ToInt64(r.minLot * 10000);
    m_maxLot = WireNumbers::ToInt64(r.maxLot * 10000);
    m_stepLot = m_minLot;
    m_deposit = r.deposit;
    m_commission = r.commission;
    m_swapCommission = r.swapCommission;
    m_serverMargin = r.serverMargin;
    m_minLimitPL = r.minLimitPL;
    m_groupType = r.groupType;
    m_bankId = r.bankId;
    m_accountKind = r.accountKind;
    m_extendedFlag = r.extendedFlag;
    // The fraction is dropped: 25000 becomes 2.
    m_extendedAmount1 = r.extendedAmount1 / 10000;
    m_extendedAmount2 = r.extendedAmount2 / 10000;
}

Data::Data(const UserInfoStep& r, const QString& login)
{
    m_login = login;
    // Already integers in this record, so no factor is applied: 1000 here matches 0.1 in
    // UserInfoEx.
    m_minLot = r.minLot;
    m_maxLot = r.maxLot;
    m_stepLot = r.stepLot;
    m_deposit = r.deposit;
    m_commission = r.commission;
    m_swapCommission = r.swapCommission;
    m_serverMargin = r.serverMargin;
    m_minLimitPL = r.minLimitPL;
    m_groupType = r.groupType;
    m_bankId = r.bankId;
    m_accountKind = r.accountKind;
}

Data::Data(const Common::CSettings& e)
{
    // Each member already holds its default and is passed as the fallback, so a missing attribute
    // keeps it. The step stands alone: without MinStepUSD it stays 1000 even if MinLotUSD is 5000.
    m_minLot = e.GetAttribute<long long>("MinLotUSD", m_minLot);
    m_maxLot = e.GetAttribute<long long>("MaxLotUSD", m_maxLot);
    m_stepLot = e.GetAttribute<long long>("MinStepUSD", m_stepLot);
    m_deposit = e.GetAttribute<double>("Deposit", m_deposit);
    m_commission = e.GetAttribute<double>("Comission", m_commission);
    m_swapCommission = e.GetAttribute<double>("ComissionSwap", m_swapCommission);
    m_serverMargin = int32_t(e.GetAttribute<unsigned int>("Margin", unsigned(m_serverMargin)));
    m_minLimitPL = e.GetAttribute<double>("MinLimitPL", m_minLimitPL);
    m_groupType = int32_t(e.GetAttribute<unsigned int>("GroupType", unsigned(m_groupType)));
    m_bankId = int32_t(e.GetAttribute<unsigned int>("BankId", unsigned(m_bankId)));
    m_accountKind = e.GetAttribute<unsigned char>("Virtuall", m_accountKind);
    m_login = e.GetAttribute<QString>("LoginName", m_login);
    // The attribute is tested first, so that a missing one leaves the type at 0 and is not taken
    // for false, which is 2.
    if (e.IsAttribute("IsTemporary"))
        m_accountType = e.GetAttribute<bool>("IsTemporary") ? 1 : 2;
    m_incentiveMoney = e.GetAttribute<double>("NoWithdraw", m_incentiveMoney);
    if (e.IsAttribute("MarginCallLevel")) {
        m_marginCallLevel = e.GetAttribute<double>("MarginCallLevel");
        m_hasMarginCallLevel = true;
    }
    // No flag goes with this level; when it is missing the value stays 0.
    if (e.IsAttribute("StopOutLevel"))
        m_stopOutLevel = e.GetAttribute<double>("StopOutLevel");
}

} // namespace userinfo
