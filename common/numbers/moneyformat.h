#pragma once

// Currency strings attached to number texts.

#include <QString>

class CModule;

namespace Common {

enum TavrinMoneyPosition { MoneyBefore = 0, MoneyAfter = 1 };

QString ConvertToMoneyFormat(
    const QString& number, TavrinMoneyPosition position, bool space, const QString& currency);
QString& GetDecimalValueMoney(
    QString& out, double value, int digits, TavrinMoneyPosition position, const QString& currency);
QString GetDecimalValueMoney(double value, int digits, TavrinMoneyPosition position, const QString& currency);
// Every language shows the currency before the number.
TavrinMoneyPosition GetMoneyPositionByLanguage(const CModule& module);

} // namespace Common
