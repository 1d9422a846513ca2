#include "api/coremessages.h"
#include "framework/l10n/quorveldatetime.h"
#include "framework/module/moduleexports.h"
#include "testsupport/fakecore.h"
#include "testsupport/testmetadata.h"

#include <QtTest>

namespace {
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

class CDateTimeTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("CDateTimeTestModule");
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
    void initTestCase();
    void withoutFormattersTextsAreEmpty();
    void formattersAreCalled();

private:
    ZqTest::FakeCore m_core;
};

void tst_QuorvelDateTime::initTestCase()
{
    // The core answers the formatters and refuses everything else.
    m_core.setUnhandledAnswer(1);
    m_core.answer(CORE_GET_DATETIME_FORMATTERS, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* formatters = reinterpret_cast<coreDateTimeFormatters*>(p1);
        formatters->CoreDateTimeToString = &dateTimeToString;
        formatters->CoreTimetToString = &timetToString;
        return formatterAnswer;
    });
}

void tst_QuorvelDateTime::withoutFormattersTextsAreEmpty()
{
    // No send function yet.
    const Quorvel::DateTime none(*GetModule(), m_core.handle());
    QVERIFY(none.toString(int64_t(60), QStringLiteral("hh"), true).isEmpty());
    QVERIFY(none.toString(QDateTime::currentDateTimeUtc(), QStringLiteral("hh")).isEmpty());

    // The core refuses: the helper keeps nothing.
    QCOMPARE(::Initialize(m_core.send(), m_core.handle(), nullptr), 0);
    formatterAnswer = 1;
    const Quorvel::DateTime refused(*GetModule(), m_core.handle());
    QVERIFY(refused.toString(int64_t(60), QStringLiteral("hh"), true).isEmpty());
    formatterAnswer = 0;
}

void tst_QuorvelDateTime::formattersAreCalled()
{
    QCOMPARE(::Initialize(m_core.send(), m_core.handle(), nullptr), 0);
    const Quorvel::DateTime helper(*GetModule(), m_core.handle());
    QCOMPARE(helper.toString(int64_t(1394003289), QStringLiteral("dd"), true),
        QStringLiteral("dd|1394003289|utc"));
    const QDateTime time(QDate(2014, 3, 5), QTime(7, 8, 9), Qt::UTC);
    QCOMPARE(helper.toString(time, QStringLiteral("MM")), QStringLiteral("MM|2014-03-05T07:08:09Z"));
}

QTEST_MAIN(tst_QuorvelDateTime)
#include "tst_quorveldatetime.moc"
