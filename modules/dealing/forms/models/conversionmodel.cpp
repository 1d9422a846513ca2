#include "modules/dealing/forms/models/conversionmodel.h"

#include "common/numbers/moneysystemstring.h"

namespace Model {

ConversionModel::ConversionModel(QObject* parent)
    : QObject(parent)
{
}

QString ConversionModel::ToString(double value, int digits, bool withSign) const
{
    const QString text
        = Common::MoneySystemString(value, digits, Common::MoneyString::WholeNumber).toString();
    return withSign && value > 0 ? QStringLiteral("+") + text : text;
}

QString ConversionModel::ToString(int value) const
{
    return Common::MoneySystemString(value, Common::MoneyString::ZeroUnsigned).toString();
}

int ConversionModel::ToInt(const QString& text) const
{
    bool ok = false;
    const int value = Common::MoneySystemString(text).toInt(&ok);
    return ok ? value : 0;
}

} // namespace Model
