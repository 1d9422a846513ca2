#include "framework/xml/cxmlworkdata.h"
#include "gui/models/getfontfromfontmodel.h"
#include "modules/quotes/settings/defaultsettingsfile.h"
#include "modules/quotes/settings/formsettingstablemodel.h"
#include "modules/quotes/settings/signalizationaboutchangesmodel.h"
#include "modules/quotes/tests/quotesexports.h"
#include "modules/quotes/view/table.h"
#include "testsupport/fakecore.h"
#include "testsupport/serializerfile.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

using Table::SignalizationAboutChangesItem;
using Table::SignalizationAboutChangesModel;

namespace {
// Runs xmllint's XPath over a file; the text it prints.
QString XPath(const QString& file, const QString& expression)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), { QStringLiteral("--xpath"), expression, file });
    if (!lint.waitForFinished(10000))
        return QStringLiteral("<xmllint did not finish>");
    return QString::fromUtf8(lint.readAllStandardOutput()).trimmed();
}

std::shared_ptr<SignalizationAboutChangesItem> Row(bool canBeHidden, bool visible, bool signalling, int kind)
{
    auto item = std::make_shared<SignalizationAboutChangesItem>();
    item->setCanBeHidden(canBeHidden);
    item->setIsVisible(visible);
    item->setHasSignalization(signalling);
    item->setSignalizationType(SignalizationAboutChangesItem::SignalizationTypes(kind));
    return item;
}
} // namespace

// The column choices and the look of a quotes table, and their defaults file through the
// core's serializer.
class tst_QuoteSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ::Initialize(m_core.send(), m_core.handle(), nullptr);
        QVERIFY(QDir().mkpath(m_core.folder(2)));
    }

    void defaultRows()
    {
        components::Table view(nullptr, nullptr);
        SignalizationAboutChangesModel model;
        model.Initialize(nullptr);
        QCOMPARE(model.rowCount(), 0);
        model.Initialize(&view);
        QStringList rows;
        for (int r = 0; r < model.rowCount(); ++r) {
            const QModelIndex at = model.index(r, 0);
            rows << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(model.data(at, 33).toString())
                        .arg(model.data(at, 35).toInt())
                        .arg(model.data(at, 36).toInt())
                        .arg(model.data(at, 37).toInt())
                        .arg(model.data(at, 38).toInt());
        }
        QCOMPARE(rows,
            QStringList({ "ta0101 0 1 0 0", "ta0102 1 1 1 3", "ta0103 1 1 0 0", "ta0104 1 1 0 0",
                "ta0105 1 1 1 0", "ta0106 1 1 1 0", "ta0107 1 1 0 0", "ta0108 1 1 1 0", "ta0109 1 1 0 0",
                "ta0110 1 1 0 0", "ta0111 1 1 0 0" }));
        QVERIFY(!model.data(model.index(0, 0), 34).isValid());
        QVERIFY(!model.setData(model.index(0, 0), 1, 34));
        QCOMPARE(model.roleNames().value(38), QByteArray("signalizationType"));
        QVERIFY(!model.roleNames().contains(34));
    }

    void columnQueries_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("arrow");
        QTest::addColumn<bool>("background");
        QTest::addColumn<bool>("visible");
        // Rows of the list below, then rows beyond it.
        QTest::newRow("fixed column stored hidden") << 0 << 3 << false << false << true;
        QTest::newRow("unknown kind") << 1 << -1 << false << false << false;
        QTest::newRow("no signal") << 2 << 0 << false << false << true;
        QTest::newRow("arrow") << 3 << 1 << true << false << true;
        QTest::newRow("highlight") << 4 << 2 << false << true << true;
        QTest::newRow("both") << 5 << 3 << true << true << true;
        QTest::newRow("kind without signalling") << 6 << 3 << false << false << true;
        QTest::newRow("beyond the list") << 7 << 0 << false << false << true;
        QTest::newRow("negative row") << -1 << 0 << false << false << true;
    }
    void columnQueries()
    {
        QFETCH(int, row);
        QFETCH(int, kind);
        QFETCH(bool, arrow);
        QFETCH(bool, background);
        QFETCH(bool, visible);
        SignalizationAboutChangesModel model;
        model.AddColumnProperty(Row(false, false, false, 3));
        model.AddColumnProperty(Row(true, false, true, -1));
        model.AddColumnProperty(Row(true, true, true, 0));
        model.AddColumnProperty(Row(true, true, true, 1));
        model.AddColumnProperty(Row(true, true, true, 2));
        model.AddColumnProperty(Row(true, true, true, 3));
        model.AddColumnProperty(Row(true, true, false, 3));
        QCOMPARE(model.GetSignalizationType(row), kind);
        QCOMPARE(model.HasArrowSignalization(row), arrow);
        QCOMPARE(model.HasBackgroundSignalization(row), background);
        QCOMPARE(model.IsVisible(row), visible);
    }

    void modelChanges()
    {
        components::Table view(nullptr, nullptr);
        SignalizationAboutChangesModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.Initialize(&view);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.SetIsVisible(2, false);
        model.SetSignalizationType(1, 1);
        model.SetIsVisible(11, false);
        model.SetSignalizationType(-1, 2);
        // The item tells the model on a later pass of the event loop.
        QCOMPARE(changed.count(), 0);
        QTRY_COMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 2);
        QVERIFY(!model.IsVisible(2));
        QCOMPARE(model.GetSignalizationType(1), 1);
        QCOMPARE(model.rowCount(), 11);
        // An unchanged value is no change.
        model.SetIsVisible(2, false);
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 2);

        SignalizationAboutChangesModel copy;
        QAbstractItemModelTester copyTester(&copy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        copy.CopyFrom(model);
        QCOMPARE(copy.rowCount(), 11);
        QVERIFY(copy.GetItem(copy.index(2, 0)) != model.GetItem(model.index(2, 0)));
        QVERIFY(!copy.IsVisible(2));
        copy.SetIsVisible(2, true);
        QVERIFY(!model.IsVisible(2));
        QVERIFY(!copy.GetItem(copy.index(11, 0)));
        copy.Clear();
        QCOMPARE(copy.rowCount(), 0);
        copy.Clear();
    }

    void storedColumnList_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("secondVisible");
        QTest::newRow("no node keeps the list") << QByteArray("<Table/>") << 11 << true;
        QTest::newRow("empty node empties it")
            << QByteArray("<Table><SignalizationSettings/></Table>") << 0 << true;
        QTest::newRow("item without attributes is hidden") << QByteArray(
            "<Table><SignalizationSettings><SignalizationSettingsItem/>"
            "<Other columnName=\"ta0102\" canBeHidden=\"1\" isVisible=\"0\"/>"
            "</SignalizationSettings></Table>") << 2 << false;
    }
    void storedColumnList()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, rows);
        QFETCH(bool, secondVisible);
        const QString path = m_core.root() + QStringLiteral("/columns.xml");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(xml);
        file.close();
        components::Table view(nullptr, nullptr);
        SignalizationAboutChangesModel model;
        model.Initialize(&view);
        {
            ZqTest::SerializerFile document(m_core, path);
            QVERIFY(document.isOpen());
            std::unique_ptr<CXMLWorkData> root = document.node("Table");
            model.Load(*root);
        }
        QCOMPARE(model.rowCount(), rows);
        QCOMPARE(model.IsVisible(1), secondVisible);
        if (rows == 2) {
            // Both children are read, whatever their names; the one without attributes has the
            // item defaults and is hidden.
            const int bare = model.GetItem(model.index(0, 0))->columnName().isEmpty() ? 0 : 1;
            const auto item = model.GetItem(model.index(bare, 0));
            QCOMPARE(item->columnName(), QString());
            QVERIFY(item->canBeHidden());
            QVERIFY(!item->isVisible());
            QVERIFY(!item->hasSignalization());
            QCOMPARE(item->signalizationType(), SignalizationAboutChangesItem::SignalizationType_Unknown);
            QVERIFY(!model.IsVisible(bare));
            QCOMPARE(model.GetItem(model.index(1 - bare, 0))->columnName(), QStringLiteral("ta0102"));
        }
    }

    void lookSignalsOnlyRealChanges()
    {
        Gui::FormSettingsTableModel look;
        QCOMPARE(look.backgroundColor(), QColor(Qt::white));
        QCOMPARE(look.increaseBackgroundColor(), QColor(QStringLiteral("#A3D269")));
        QCOMPARE(look.decreaseBackgroundColor(), QColor(QStringLiteral("#F89473")));
        QVERIFY(look.showEmptyRow());
        QVERIFY(!look.saveAsDefaultSettings());
        QCOMPARE(look.tableFont(), Common::GetFontFromFontModel(Model::FontModel::FontTableQuoteLabel));
        QSignalSpy background(&look, &Gui::FormSettingsTableModel::backgroundColorChanged);
        QSignalSpy font(&look, &Gui::FormSettingsTableModel::tableFontChanged);
        look.setBackgroundColor(Qt::white);
        look.setTableFont(look.tableFont());
        QCOMPARE(background.count() + font.count(), 0);
        Gui::FormSettingsTableModel other;
        other.setBackgroundColor(Qt::yellow);
        look.CopyFrom(other);
        QCOMPARE(background.count(), 1);
        QCOMPARE(font.count(), 0);
    }

    void defaultsFile()
    {
        components::Table view(nullptr, nullptr);
        Gui::FormSettingsTableModel look;
        SignalizationAboutChangesModel columns;
        columns.Initialize(&view);
        columns.SetIsVisible(3, false);
        look.setTableFontColor(QColor(10, 20, 30, 128));
        look.setSaveAsDefaultSettings(true);
        QFont font = look.tableFont();
        font.setFamily(QStringLiteral("Serif"));
        font.setPixelSize(17);
        look.setTableFont(font);
        const QString path = Table::DefaultSettingsFile::Path();
        QCOMPARE(path, m_core.folder(2) + QStringLiteral("/defaultSettings.xml"));
        // Written twice: the second file holds one list, not two.
        QVERIFY(Table::DefaultSettingsFile::Save(look, columns));
        QVERIFY(Table::DefaultSettingsFile::Save(look, columns));
        if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
            QFAIL("xmllint is not installed (package libxml2-utils)");
        QCOMPARE(XPath(path, QStringLiteral("name(/*)")), QStringLiteral("QuoteVantorTable"));
        QCOMPARE(XPath(path, QStringLiteral("name(/*/*[1])")), QStringLiteral("Settings"));
        QCOMPARE(XPath(path, QStringLiteral("name(/*/*[2])")), QStringLiteral("SignalizationSettings"));
        QCOMPARE(XPath(path, QStringLiteral("count(/*/*)")), QStringLiteral("2"));
        QCOMPARE(XPath(path, QStringLiteral("string(/*/Settings/@backgoundColor)")), QStringLiteral("-1"));
        QCOMPARE(
            XPath(path, QStringLiteral("string(/*/Settings/tableFont/@Family)")), QStringLiteral("Serif"));
        QCOMPARE(XPath(path, QStringLiteral("count(//@saveAsDefaultSettings)")), QStringLiteral("0"));
        QCOMPARE(XPath(path, QStringLiteral("count(/*/SignalizationSettings/SignalizationSettingsItem)")),
            QStringLiteral("11"));
        QCOMPARE(
            XPath(path,
                QStringLiteral("string(/*/SignalizationSettings/SignalizationSettingsItem[4]/@isVisible)")),
            QStringLiteral("0"));

        Gui::FormSettingsTableModel read;
        SignalizationAboutChangesModel readColumns;
        QVERIFY(Table::DefaultSettingsFile::Load(read, readColumns));
        QCOMPARE(read.tableFontColor(), QColor(10, 20, 30));
        QCOMPARE(read.tableFont().family(), QStringLiteral("Serif"));
        QCOMPARE(read.tableFont().pixelSize(), 17);
        QCOMPARE(read.tableDescriptionFont(), read.tableFont());
        QVERIFY(!read.saveAsDefaultSettings());
        QCOMPARE(readColumns.rowCount(), 11);
        QVERIFY(!readColumns.IsVisible(3));
        QCOMPARE(readColumns.GetSignalizationType(1), 3);
    }

    // A path the serializer record cannot hold is refused: nothing is written or read.
    void defaultsPathTooLong()
    {
        const QString folder = m_core.folder(2);
        const QString longFolder = folder + QLatin1Char('/') + QString(250, QLatin1Char('d'));
        QVERIFY(QDir().mkpath(longFolder));
        m_core.setFolder(2, longFolder);
        Gui::FormSettingsTableModel look;
        SignalizationAboutChangesModel columns;
        look.setBackgroundColor(Qt::red);
        QVERIFY(!Table::DefaultSettingsFile::Save(look, columns));
        QVERIFY(!QFileInfo::exists(Table::DefaultSettingsFile::Path()));
        QVERIFY(!Table::DefaultSettingsFile::Load(look, columns));
        QCOMPARE(look.backgroundColor(), QColor(Qt::red));
        m_core.setFolder(2, folder);
    }

    void settingsWithoutTableFont()
    {
        const QString path = m_core.root() + QStringLiteral("/look.xml");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<Table><Settings showEmptyRow=\"0\"/></Table>");
        file.close();
        Gui::FormSettingsTableModel look;
        look.setBackgroundColor(Qt::red);
        {
            ZqTest::SerializerFile document(m_core, path);
            std::unique_ptr<CXMLWorkData> root = document.node("Table");
            look.Load(*root);
        }
        const QFont description = Common::GetFontFromFontModel(Model::FontModel::FontTableDescLabel);
        QCOMPARE(look.tableFont(), description);
        QCOMPARE(look.tableDescriptionFont(), description);
        QCOMPARE(look.backgroundColor(), QColor(Qt::white));
        QVERIFY(!look.showEmptyRow());
    }

private:
    ZqTest::FakeCore m_core;
};

QTEST_MAIN(tst_QuoteSettings)
#include "tst_quotesettings.moc"
