// The two cell looks of the quotes table, sampled from renders into images.
#include "modules/quotes/delegates/level5tabledelegate.h"
#include "modules/quotes/delegates/tablecomponentdelegate.h"
#include "modules/quotes/model/tablemodel.h"
#include "modules/quotes/settings/formsettingstablemodel.h"
#include "modules/quotes/settings/signalizationaboutchangesitem.h"
#include "modules/quotes/settings/signalizationaboutchangesmodel.h"
#include "modules/quotes/tests/quotestablefixture.h"
#include "modules/quotes/view/table.h"
#include "services/instruments/storage/instrumentsstorage.h"

#include <QIdentityProxyModel>
#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace QuotesTable;

namespace {
constexpr const char* kNames[] = { "EURUSD", "USDJPY", "XAUUSD", "GBP" };
}

namespace {
// Counts the font role the item options of the Mid column read: a cell measured through the
// style.
class RoleCounter : public QIdentityProxyModel
{
public:
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::FontRole && index.column() == 1)
            ++fonts;
        return QIdentityProxyModel::data(index, role);
    }
    mutable int fonts = 0;
};

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kEven = qRgb(0xe3, 0xe8, 0xed);
const QRgb kUp = qRgb(0xa3, 0xd2, 0x69);
const QRgb kDown = qRgb(0xf8, 0x94, 0x73);
const QRgb kUsd = qRgb(0x32, 0x56, 0x83);
const QRgb kRising = qRgb(0, 0, 255);

bool Contains(const QImage& image, QRgb colour, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}
} // namespace

class tst_QuotesDelegates : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_fixture.Start(false); }

    void init()
    {
        Fixture::SetLevel(3);
        m_view = std::make_unique<QWidget>();
        m_settings = std::make_unique<Gui::FormSettingsTableModel>();
        m_settings->setIncreaseForegroundColor(QColor(kRising));
        m_model = new model::TableModel(*m_settings, m_view.get());
        for (int column = 0; column < 12; ++column)
            m_model->AddColumnHeader(QString::number(column), Qt::AlignLeft);
        for (int i = 0; i < 4; ++i)
            m_model->AppendItem(i, Store()->GetInstrumentByIdentifier(QString::fromLatin1(kNames[i])).get());
    }
    void cleanup()
    {
        m_table.reset();
        m_view.reset();
    }

    void oneColumnFillsAndMidBackground_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<double>("second");
        QTest::addColumn<QRgb>("fill");
        QTest::addColumn<QRgb>("mid");
        QTest::newRow("even row, rising") << 0 << 1.3 << kEven << kUp;
        QTest::newRow("odd row, falling") << 1 << 1.1 << kWhite << kDown;
        QTest::newRow("odd row, unchanged") << 1 << 1.2 << kWhite << kWhite;
    }
    void oneColumnFillsAndMidBackground()
    {
        QFETCH(int, row);
        QFETCH(double, second);
        QFETCH(QRgb, fill);
        QFETCH(QRgb, mid);
        Quote(row, 1.2);
        Quote(row, second);
        QuotesModule::TableComponentDelegate delegate(*m_settings);
        const QImage image = Render(delegate, row, 0, QSize(250, 22));
        QCOMPARE(image.pixel(240, 1), fill);
        for (const QPoint& point : { QPoint(113, 0), QPoint(182, 21), QPoint(118, 10) })
            QCOMPARE(image.pixel(point), mid == kWhite ? fill : mid);
        QCOMPARE(image.pixel(112, 1), fill);
        QCOMPARE(image.pixel(183, 1), fill);
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), m_model->index(0, 0)).height(), 22);
    }

    void oneColumnPictures_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QPoint>("left");
        QTest::addColumn<QString>("leftPicture");
        QTest::addColumn<bool>("rightDrawn");
        QTest::newRow("Gold") << 2 << QPoint(20, 3) << ":/XAU.png" << false;
        QTest::newRow("EUR/USD") << 0 << QPoint(11, 4) << ":/EUR.png" << true;
    }
    void oneColumnPictures()
    {
        QFETCH(int, row);
        QFETCH(QPoint, left);
        QFETCH(QString, leftPicture);
        QFETCH(bool, rightDrawn);
        QuotesModule::TableComponentDelegate delegate(*m_settings);
        const QImage image = Render(delegate, row, 0, QSize(250, 22));
        QCOMPARE(image.copy(QRect(left, QSize(20, 14))), OverEvenRow(leftPicture));
        QCOMPARE(image.copy(QRect(QPoint(33, 4), QSize(20, 14))) == OverEvenRow(QStringLiteral(":/USD.png")),
            rightDrawn);
    }

    void descriptionMarksUsd_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("marked");
        QTest::newRow("EUR/USD") << 0 << true;
        QTest::newRow("Gold") << 2 << false;
    }
    void descriptionMarksUsd()
    {
        QFETCH(int, row);
        QFETCH(bool, marked);
        Fixture::SetLevel(5);
        QFont font = m_settings->tableDescriptionFont();
        font.setPixelSize(16);
        m_settings->setTableDescriptionFont(font);
        QuotesModule::Level5TableDelegate delegate(*m_settings, Signalling(), nullptr);
        const QImage image = Render(delegate, row, 0, QSize(120, 20));
        QCOMPARE(Contains(image, kUsd, image.rect()), marked);
    }

    void level5SignallingByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("arrow");
        QTest::addColumn<bool>("coloured");
        using Item = Table::SignalizationAboutChangesItem;
        QTest::newRow("no") << int(Item::SignalizationType_No) << false << false << false;
        QTest::newRow("arrow") << int(Item::SignalizationType_Arrow) << false << true << true;
        QTest::newRow("highlighting") << int(Item::SignalizationType_Highlighting) << true << false << false;
        QTest::newRow("both") << int(Item::SignalizationType_Both) << true << true << true;
    }
    void level5SignallingByKind()
    {
        QFETCH(int, kind);
        QFETCH(bool, filled);
        QFETCH(bool, arrow);
        QFETCH(bool, coloured);
        Fixture::SetLevel(5);
        Quote(0, 1.2);
        Quote(0, 1.3);
        auto& signalling = Signalling();
        signalling.SetSignalizationType(1, kind);
        QFont font = m_settings->tableDescriptionFont();
        font.setPixelSize(16);
        m_settings->setTableDescriptionFont(font);
        QuotesModule::Level5TableDelegate delegate(*m_settings, signalling, nullptr);
        const QImage image = Render(delegate, 0, 1, QSize(100, 20));
        QCOMPARE(image.pixel(3, 3) == kUp, filled);
        const QImage up = QImage(QStringLiteral(":/UpDirection.png")).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.pixel(6 + 2, 6 + 2) == up.pixel(2, 2), arrow);
        QCOMPARE(Contains(image, kRising, QRect(20, 0, 76, 20)), coloured);
        // The grid.
        QCOMPARE(image.pixel(0, 10), qRgb(0xe2, 0xe2, 0xe2));
        // The time column never shows marks.
        const QImage time = Render(delegate, 0, 2, QSize(100, 20));
        QVERIFY(!Contains(time, kUp, time.rect()));
        QVERIFY(!Contains(time, kRising, time.rect()));
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), m_model->index(0, 0)).height(), 20);
    }

    void level5EmptyRowShowsOnlyTheGrid()
    {
        Fixture::SetLevel(5);
        QuotesModule::Level5TableDelegate delegate(*m_settings, Signalling(), nullptr);
        const QImage image = Render(delegate, 4, 0, QSize(100, 20));
        QVERIFY(!Contains(image, qRgb(0, 0, 0), QRect(2, 2, 96, 16)));
    }

    // A level change neither overwrites nor saves the user's fonts.
    void delegatesKeepTheirOwnFonts()
    {
        QFont table = m_settings->tableFont();
        table.setPixelSize(31);
        m_settings->setTableFont(table);
        QFont description = m_settings->tableDescriptionFont();
        description.setPixelSize(9);
        m_settings->setTableDescriptionFont(description);
        {
            QuotesModule::Level5TableDelegate five(*m_settings, Signalling(), nullptr);
            QuotesModule::TableComponentDelegate one(*m_settings);
        }
        QCOMPARE(m_settings->tableFont().pixelSize(), 31);
        QCOMPARE(m_settings->tableDescriptionFont().pixelSize(), 9);
    }

    // A quote changes a row's texts, not its look: the view asks for the sizes of the row's
    // cells, and the delegate answers from what it measured. A text of another length, another
    // font and a change of the rows measure again.
    void quotesMeasureNoCellAgain()
    {
        RoleCounter counted;
        counted.setSourceModel(m_model);
        QuotesModule::TableComponentDelegate delegate(*m_settings);
        Quote(0, 1.2);
        const QStyleOptionViewItem option;
        const QModelIndex mid = counted.index(0, 1);
        const QSize size = delegate.sizeHint(option, mid);
        QCOMPARE(size.height(), 22);
        counted.fonts = 0;
        Quote(0, 1.3);
        QCOMPARE(delegate.sizeHint(option, mid), size);
        QCOMPARE(counted.fonts, 0);
        Quote(0, 12.3);
        delegate.sizeHint(option, mid);
        QCOMPARE(counted.fonts, 1);
        QStyleOptionViewItem larger;
        larger.font.setPixelSize(30);
        QVERIFY(delegate.sizeHint(larger, mid).width() > size.width());
        QCOMPARE(counted.fonts, 2);
        m_model->RemoveItem(Store()->GetInstrumentByIdentifier(QStringLiteral("GBP")).get());
        delegate.sizeHint(larger, mid);
        QCOMPARE(counted.fonts, 3);
    }

    void pictureNames()
    {
        using Base = QuotesModule::BaseTableDelegate;
        QCOMPARE(Base::CorrectPixmapName(QStringLiteral("qrc:/EUR.png")), QStringLiteral(":/EUR.png"));
        QCOMPARE(Base::CorrectPixmapName(QStringLiteral("QRC:/EUR.png")), QStringLiteral("QRC:/EUR.png"));
        QuotesModule::TableComponentDelegate delegate(*m_settings);
        QCOMPARE(
            delegate.GetDirectionPixmapName(QStringLiteral("Sideways")), QStringLiteral(":/NoDirection.png"));
        QCOMPARE(delegate.GetDirectionPixmapName(QStringLiteral("UpDirection")),
            QStringLiteral(":/UpDirection.png"));
    }

    void cleanupTestCase() { m_fixture.Stop(); }

private:
    static std::shared_ptr<Common::InstrumentsStorage> Store()
    {
        return Module()->GetProvider<Common::InstrumentsStorage>();
    }
    Table::SignalizationAboutChangesModel& Signalling()
    {
        // The settings rows as a view makes them.
        if (!m_table)
            m_table = std::make_unique<components::Table>(nullptr, nullptr);
        return m_table->SignallingSettings();
    }
    void Quote(int row, double close)
    {
        auto* instrument = const_cast<Common::CommonInstrument*>(
            Store()->GetInstrumentByIdentifier(QString::fromLatin1(kNames[row])).get());
        zqtrUpdateQuote quote;
        std::memset(static_cast<void*>(&quote), 0, sizeof quote);
        quote.candle.time = 1000 + m_time++;
        quote.candle.close = close;
        quote.key = instrument->GetInstrumentName();
        instrument->SetQuote(&quote);
    }
    // A picture as an even row shows it.
    static QImage OverEvenRow(const QString& name)
    {
        const QImage picture(name);
        QImage image(QSize(20, 14), QImage::Format_RGB32);
        image.fill(QColor(kEven));
        QPainter painter(&image);
        painter.drawImage(0, 0, picture);
        return image;
    }
    QImage Render(const QStyledItemDelegate& delegate, int row, int column, const QSize& size) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(QPoint(0, 0), size);
        delegate.paint(&painter, option, m_model->index(row, column));
        return image;
    }

    Fixture m_fixture;
    std::unique_ptr<QWidget> m_view;
    std::unique_ptr<Gui::FormSettingsTableModel> m_settings;
    std::unique_ptr<components::Table> m_table;
    model::TableModel* m_model = nullptr;
    int m_time = 0;
};

QTEST_MAIN(tst_QuotesDelegates)
#include "tst_quotesdelegates.moc"
