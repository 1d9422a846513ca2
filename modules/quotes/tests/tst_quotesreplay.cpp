// The quotes table fed by a game: a real core of this process with the game-mode server, the
// link module, the shell and the kit's fixture dealing module listing some of the game's
// instruments. Game mode on and an account's login start the replay; the rows of the game's
// instruments follow its quotes, an instrument the game does not play shows no quote.

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/gamemodemessages.h"
#include "api/mainwindowmessages.h"
#include "api/mainwindowrecords.h"
#include "api/quotesmessages.h"
#include "api/windowcomponentmessages.h"
#include "core/host/ccore.h"
#include "framework/api/frameworkmessages.h"
#include "modules/quotes/view/tablecomponentinterface.h"
#include "testsupport/fixtures/fixturedealing.h"
#include "testsupport/freeport.h"
#include "testsupport/inprocesscore.h"
#include "testsupport/serverconfig.h"

#include <QAbstractItemView>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// A generous bound for each replay step: the replay paces its quotes, and a loaded machine lags.
constexpr int kWait = 45000;

template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// A dealing instrument named as the game names its quotes; its alias is the identifier again.
zqdInstrum Instrument(const char* identifier, uint8_t id, int precision)
{
    zqdInstrum record;
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    std::memcpy(record.identifier, identifier, std::min(std::strlen(identifier), sizeof record.identifier));
    record.precision = uint8_t(precision);
    record.id = id;
    const QString alias = QString::fromLatin1(identifier);
    std::memcpy(reinterpret_cast<char*>(&record) + offsetof(zqdInstrum, alias), alias.utf16(),
        size_t(alias.size()) * sizeof(char16_t));
    return record;
}

using ZqTest::WriteFile;

enum Column { Name = 0, Mid = 1, TimeMid = 2, High = 7, Low = 9, Open = 10 };

} // namespace

class tst_QuotesReplay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("HOME", m_dir.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_dir.path() + QStringLiteral("/data")).toLocal8Bit());
        const QString etc = m_dir.filePath(QStringLiteral("etc"));
        QVERIFY(QDir().mkpath(etc));
        QVERIFY(QFile::copy(QStringLiteral(ZQ_GAME_FILE), etc + QStringLiteral("/GMData.qgf")));
        const quint16 quotes = ZqTest::FreePort();
        const quint16 news = ZqTest::FreePort();
        QVERIFY(WriteFile(etc + QStringLiteral("/gm.cfg"), ZqTest::GameConfig(quotes, news)));
        // The broker's servers, in use again after the game, are a closed local port.
        QVERIFY(
            WriteFile(etc + QStringLiteral("/transport.cfg"), ZqTest::TransportConfig(ZqTest::FreePort())));

        m_core = std::make_unique<ZqTest::InProcessCore>();
        m_core->get()->folders().manager().SetPreffixData(m_dir.path());
        QVERIFY(m_core->Load({ QStringLiteral(ZQ_ARENA_MODULE), QStringLiteral(ZQ_LINK_MODULE),
                    QStringLiteral(ZQ_SHELL_MODULE), QStringLiteral(ZQ_FIXTURE_DIR "/libFwDealing.so"),
                    QStringLiteral(ZQ_QUOTES_MODULE) })
            >= 0);
        ::SendMessage(Dealing(), FIXTURE_DEALING_LOGIN, 1, 0);
        m_core->StartObjects();
        QVERIFY(m_core->StartMainWindow());
        // Two of the game's instruments and one it does not play.
        const zqdInstrum instruments[]
            = { Instrument("EUR", 1, 5), Instrument("GBP", 2, 5), Instrument("NOTPLAYED", 3, 5) };
        ::SendMessage(Dealing(), FIXTURE_DEALING_SET_INSTRUMENTS, P(instruments), 3);
    }
    void cleanupTestCase()
    {
        if (m_table)
            ::SendMessage(TableInterface(), ZQ_WINDOW_COMPONENT_DELETE, P(m_table), 0);
        m_host.reset();
        if (m_core)
            m_core->Stop();
    }

    void replayedInstrumentsFollowTheGame()
    {
        m_host = std::make_unique<QWidget>();
        m_host->resize(900, 200);
        zqwcCreateComponent create { m_host.get(), nullptr, nullptr, 0 };
        QCOMPARE(::SendMessage(TableInterface(), ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0), 0);
        m_table = static_cast<QuotesModule::TableComponentInterface*>(create.component);
        QVERIFY(m_table);
        m_host->show();
        QCOMPARE(::SendMessage(TableInterface(), ZQ_WINDOW_COMPONENT_RESIZE, P(m_table), 0), 0);
        QCOMPARE(::SendMessage(TableInterface(), MWI_FILL_DEFAULT_INSTRUMENTS, P(m_table), 0), 0);
        QAbstractItemModel* model = qobject_cast<QAbstractItemView*>(m_table->GetWidget())->model();
        QCOMPARE(model->rowCount(), 3);
        const int eur = Row(model, "EUR");
        const int gbp = Row(model, "GBP");
        const int other = Row(model, "NOTPLAYED");
        QVERIFY(eur >= 0 && gbp >= 0 && other >= 0);
        for (int row : { eur, gbp, other }) {
            QCOMPARE(Cell(model, row, Mid), QStringLiteral("n/a"));
            QCOMPARE(Cell(model, row, TimeMid), QStringLiteral("n/a"));
        }

        coreStateStartGameMode gameOn { 1 };
        QCOMPARE(::SendMessage(m_core->get(), CORE_GAME_MODE_ON, P(&gameOn), 0), 0);
        QCOMPARE(gameOn.state, 0);
        QCOMPARE(::SendMessage(Dealing(), FIXTURE_DEALING_EMIT_ACCOUNT, ZqDealingAddAccount, 0), 0);

        // The first replayed quote, then a later one: mid and its time move with the game.
        QTRY_VERIFY_WITH_TIMEOUT(Cell(model, eur, Mid) != QLatin1String("n/a"), kWait);
        const QString firstMid = Cell(model, eur, Mid);
        const QString firstTime = Cell(model, eur, TimeMid);
        QVERIFY2(firstMid.toDouble() > 1.0 && firstMid.toDouble() < 1.2, qPrintable(firstMid));
        QCOMPARE(firstMid.section(QLatin1Char('.'), 1).size(), 5);
        QTRY_VERIFY_WITH_TIMEOUT(Cell(model, eur, TimeMid) != firstTime, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(Cell(model, eur, Mid) != firstMid, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(Cell(model, gbp, Mid) != QLatin1String("n/a"), kWait);
        const double gbpMid = Cell(model, gbp, Mid).toDouble();
        QVERIFY2(gbpMid > 1.1 && gbpMid < 1.4, qPrintable(Cell(model, gbp, Mid)));
        // The day's extremes come from the link module's answer.
        QTRY_VERIFY_WITH_TIMEOUT(
            Cell(model, eur, High) != QLatin1String("n/a") && !Cell(model, eur, High).isEmpty(), kWait);
        QVERIFY(Cell(model, eur, High).toDouble() >= Cell(model, eur, Low).toDouble());
        // The shipped game opens its day at the walks' starting prices.
        QTRY_COMPARE_WITH_TIMEOUT(Cell(model, eur, Open), QStringLiteral("1.08500"), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(Cell(model, gbp, Open), QStringLiteral("1.26800"), kWait);
        QCOMPARE(Cell(model, other, Mid), QStringLiteral("n/a"));
        QCOMPARE(Cell(model, other, TimeMid), QStringLiteral("n/a"));

        // The account's look, one column, then the whole table at level 5, over the live rows.
        auto* view = qobject_cast<QTreeView*>(m_table->GetWidget());
        QVERIFY(view->isColumnHidden(Mid));
        Shot(QStringLiteral("account-level"));
        mwiLevelChanged level { 5, 1 };
        QCOMPARE(::SendMessage(TableInterface(), MWI_LEVEL_CHANGED, P(&level), 0), 0);
        QVERIFY(!view->isColumnHidden(Mid) && !view->isColumnHidden(Open));
        Shot(QStringLiteral("level-5"));

        QCOMPARE(::SendMessage(Dealing(), FIXTURE_DEALING_EMIT_ACCOUNT, ZqDealingDelAccount, 0), 0);
        QCOMPARE(::SendMessage(m_core->get(), CORE_GAME_MODE_OFF, 0, 0), 0);
    }

private:
    void* Interface(const char* type, const char* name) const
    {
        return m_core->Interface(type, "QUORVEL", name);
    }
    void* Dealing() const { return Interface("DEALING", "VantorDealingQuorvel"); }
    void* TableInterface() const { return Interface("Windowcomponent", "QuoteVantorTable"); }
    // The table as drawn, kept in ZQ_QUOTES_SHOTS when that names a folder.
    void Shot(const QString& name) const
    {
        const QString folder = qEnvironmentVariable("ZQ_QUOTES_SHOTS");
        QImage image = m_host->grab().toImage();
        QVERIFY(!image.isNull());
        if (!folder.isEmpty())
            QVERIFY(image.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
    }
    static QString Cell(QAbstractItemModel* model, int row, int column)
    {
        return model->index(row, column).data().toString();
    }
    static int Row(QAbstractItemModel* model, const char* name)
    {
        for (int row = 0; row < model->rowCount(); ++row)
            if (Cell(model, row, Name) == QLatin1String(name))
                return row;
        return -1;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<ZqTest::InProcessCore> m_core;
    std::unique_ptr<QWidget> m_host;
    QuotesModule::TableComponentInterface* m_table = nullptr;
};

QTEST_MAIN(tst_QuotesReplay)
#include "tst_quotesreplay.moc"
