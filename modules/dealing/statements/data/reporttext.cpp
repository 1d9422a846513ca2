/*
 * Turns text keys, amounts, instruments and times into the pieces from which the statement tables
 * are built. MoneyCell escapes its own content, but TextCell takes finished HTML, so its callers
 * must escape first. Texts and money format come from the current module, with fallbacks when
 * there is none.
 */
#include "modules/dealing/statements/data/reporttext.h"

#include "common/numbers/moneyformat.h"
#include "common/text/encodings.h"
#include "framework/module/cmodule.h"
#include "modules/dealing/core/instruments/item.h"

#include <QDateTime>
#include <QLocale>

#include <ctime>

namespace Report {

QString Text(const char* key)
{
    CModule* module = GetModule();
    return module ? module->tr(key) : QString::fromLatin1(key);
}

QString EscapedText(const char* key)
{
    return Common::ConverStringToHtmlString(Text(key));
}

QString Money(double value)
{
    CModule* module = GetModule();
    const Common::TavrinMoneyPosition position
        = module ? Common::GetMoneyPositionByLanguage(*module) : Common::MoneyBefore;
    QString sign = module ? module->tr("EX0043") : QString();
    // A key that comes back unchanged counts as a missing translation, just like an empty one.
    if (sign.isEmpty() || sign == QLatin1String("EX0043"))
        sign = QStringLiteral("$");
    return Common::GetDecimalValueMoney(value, 2, position, sign);
}

QString TextCell(const QString& content)
{
    return QStringLiteral("<td class=\"text\">") + content + QStringLiteral("</td>");
}

QString MoneyCell(double value)
{
    return QStringLiteral("<td class=\"money\">") + Common::ConverStringToHtmlString(Money(value))
        + QStringLiteral("</td>");
}

// A count of zero or less gives an empty string.
QString EmptyCells(int count)
{
    QString out;
    for (int i = 0; i < count; ++i)
        out += QStringLiteral("<td>&nbsp;</td>");
    return out;
}

QString InstrumentText(const instruments::Item* item)
{
    if (!item)
        return QString();
    // Each character becomes its own reference, so the escaped "USD" marks exactly the alias's.
    const QString usd = Common::ConverStringToHtmlString(QStringLiteral("USD"));
    // Escaping has to precede the marking, or the inserted b element would be escaped too. For the
    // alias EURUSD only the USD part is wrapped.
    QString text = Common::ConverStringToHtmlString(item->GetAlias());
    return text.replace(usd, QStringLiteral("<b class=\"selection\">") + usd + QStringLiteral("</b>"));
}

} // namespace Report

QString& GetLocalTimeFormat(QString& text, long unixSeconds)
{
    text.clear();
    const time_t seconds = time_t(unixSeconds);
    struct tm parts
    {
    };
    // The text was cleared above, so a time that cannot be converted yields an empty string.
    if (!gmtime_r(&seconds, &parts))
        return text;
    // Years count from 1900 and months from 0 in `parts`: 0 seconds gives 70, 0 and 1, hence 1
    // January 1970. The UTC fields are shown as they are, without a shift to the local zone.
    const QDateTime time(QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday),
        QTime(parts.tm_hour, parts.tm_min, parts.tm_sec));
    text = QLocale::system().toString(time, QLocale::ShortFormat);
    return text;
}
