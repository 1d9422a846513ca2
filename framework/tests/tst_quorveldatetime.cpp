#include "core/api/coremessages.h"
#include "framework/l10n/quorveldatetime.h"
#include "framework/module/moduleexports.h"

#include <QtTest>

namespace {
int coreObject;
int formatterAnswer = 0;

void dateTimeToString(const QDateTime* time, const QString* pattern, QString* out)
{
    *out = *pattern + QLatin1Char('|') + time->toString(Qt::ISODate);
}

void timetToString(int64_t seconds, const QString* pattern, bool utc, QString* out)
{
    *out
        = *pattern + QLatin1Char('|') + QString::number(seconds) + (utc ? QStringLiteral("|utc") : QString());
}

int fakeSend(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (object != &coreObject || message != CORE_GET_DATETIME_FORMATTERS)
        return 1;
    auto* formatters = reinterpret_cast<coreDateTimeFormatters*>(p1);
    formatters->CoreDateTimeToString = &dateTimeToString;
    formatters->CoreTimetToString = &timetToString;
    return formatterAnswer;
}

class CDateTimeTestModule : public CModule
{
public:
    void InitializeModuleInfo() override { Info().coreInterfaceVersion = ZQ_CORE_INTERFACE_VERSION; }
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 0; }
    int DoInitialize(bool) override { return 0; }
};
} // namespace

ZQ_DECLARE_MODULE(CDateTimeTestModule)

// The module-side date and time helper over the core's formatters.
class tst_QuorvelDateTime : public QObject
{
    Q_OBJECT

private slots:
    void withoutFormattersTextsAreEmpty();
    void formattersAreCalled();
};

void tst_QuorvelDateTime::withoutFormattersTextsAreEmpty()
{
    // No send function yet.
    const Quorvel::DateTime none(*GetModule(), &coreObject);
    QVERIFY(none.toString(int64_t(60), QStringLiteral("hh"), true).isEmpty());
    QVERIFY(none.toString(QDateTime::currentDateTimeUtc(), QStringLiteral("hh")).isEmpty());

    // The core refuses: the helper keeps nothing.
    QCOMPARE(::Initialize(&fakeSend, &coreObject, nullptr), 0);
    formatterAnswer = 1;
    const Quorvel::DateTime refused(*GetModule(), &coreObject);
    QVERIFY(refused.toString(int64_t(60), QStringLiteral("hh"), true).isEmpty());
    formatterAnswer = 0;
}

void tst_QuorvelDateTime::formattersAreCalled()
{
    QCOMPARE(::Initialize(&fakeSend, &coreObject, nullptr), 0);
    const Quorvel::DateTime helper(*GetModule(), &coreObject);
    QCOMPARE(helper.toString(int64_t(1394003289), QStringLiteral("dd"), true),
        QStringLiteral("dd|1394003289|utc"));
    const QDateTime time(QDate(2014, 3, 5), QTime(7, 8, 9), Qt::UTC);
    QCOMPARE(helper.toString(time, QStringLiteral("MM")), QStringLiteral("MM|2014-03-05T07:08:09Z"));
}

QTEST_MAIN(tst_QuorvelDateTime)
#include "tst_quorveldatetime.moc"
