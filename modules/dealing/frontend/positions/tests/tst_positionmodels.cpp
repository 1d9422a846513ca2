/*
 * Feeds XML messages and quotes into an account session and checks what the position model and its
 * description model make of them. A test starts from the fresh session of init, sends positions if
 * it needs them, builds a Model::Position from a fetched position, an instrument or neither, and
 * then moves it with quotes, lots or a form's status. Models are locals, so they are gone before
 * init replaces the session they were built on. Expected texts go through ConversionModel and the
 * module's own translation, so the rows pin numbers and text keys rather than their formatting.
 */
#include "api/coremessages.h"
#include "framework/module/cmodule.h"
#include "modules/dealing/deal/properties/properties.h"
#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/frontend/positions/dummyprocessingform.h"
#include "modules/dealing/frontend/positions/position.h"
#include "modules/dealing/frontend/positions/positiondescriptionmodel.h"
#include "modules/dealing/frontend/positions/tests/positionstestkit.h"
#include "testsupport/fakecore.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <xercesc/util/PlatformUtils.hpp>

using Model::ConversionModel;
using namespace PositionsTest;

namespace {

// Needs the loaded module and its translate manager, so it gives real texts only after
// initTestCase has run InstallTexts.
QString Text(const char* key)
{
    return GetModule()->tr(key);
}

// A form behind the description whose status and lot bounds the test sets.
class TestForm : public Model::ProcessingForm
{
    Q_OBJECT
public:
    // The defaults describe an idle form that accepts lots from 1,000 to 100,000. The fields are
    // plain: changing one emits nothing, so a test sets the bounds before it hands the form to the
    // model, and only SetBusy announces a change.
    bool idle = true;
    bool needUpdate = true;
    long long minimal = 1000;
    long long maximal = 100000;
    QPointer<QObject>* deleted = nullptr;

    bool IsNotProcessingStatus() const override { return idle; }
    bool IsNeedUpdateProperties() const override { return needUpdate; }
    QString GetResultDealDescription(DealDirections direction, long long lot, long long newLot) const override
    {
        // Echoes its arguments, so a test can read from the description which direction and lots
        // the form was asked about: a bought 5,000 with 2,000 entered gives "1 5000 2000".
        return QStringLiteral("%1 %2 %3").arg(int(direction)).arg(lot).arg(newLot);
    }
    QString GetResultDealHint(DealDirections, long long, long long) const override
    {
        return QStringLiteral("hint");
    }
    bool GetIsDealWillBeClosed(DealDirections, long long lot, long long newLot) const override
    {
        // Only an exactly opposite lot closes: 5,000 against -5,000 does, -6,000 does not, and
        // without a position (lot 0) there is nothing to close.
        return lot != 0 && lot == -newLot;
    }
    void UpdateCommissionPerThousandLabel() override { }
    QString GetDealButtonTitle(DealDirections, long long, long long) const override
    {
        return QStringLiteral("Deal");
    }
    long long GetMinimalLotValue() const override { return minimal; }
    long long GetMaximalLotValue() const override { return maximal; }
    // The same answer whatever the position is. The sold row of lotChecks expects another
    // direction in the description than the bought rows, so that direction has to come from the
    // position and not from here.
    DealDirections GetDealDirection() const override { return DealBuy; }
    void SetBusy(bool busy)
    {
        // Set before the signal: directly connected slots run inside the emit and ask
        // IsNotProcessingStatus at once, so the other order would show them the old status.
        idle = !busy;
        emit statusChanged();
    }
};

QByteArray EurPosition(long long lot, const char* extra = "")
{
    // The price is in points: 12345 with 4 digits is 1.2345. A negative lot is a sold position.
    // The extra text goes in as further attributes, so it must be complete name="value" pairs; the
    // space before it is already there.
    return QByteArray("<PositionsItem InstrId=\"1\" Lot=\"") + QByteArray::number(lot)
        + "\" Price=\"12345\" NumDigits=\"4\" DateLastChange=\"2013-12-17 10:00:00.000\" " + extra + "/>";
}

// The three instruments and EUR/GBP (id 4), a cross converted through GBP/USD; the list is sent
// after the positions so that it binds them.
void InstrumentsWithCross(CIdsObject& session)
{
    // CrossQuote of the last item holds the Id of the GBP item, which makes GBP/USD the instrument
    // that converts its results to dollars. The first three items repeat the ids of the usual
    // list, so positions and quotes address them as before.
    Feed(session, 216,
        XmlChunk(22,
            "<File><InstrList>"
            "<InstrItem Id=\"EUR\" CrossQuote=\"\" Divider=\"10000\" Reverse=\"1\" InstrId=\"1\" "
            "BaseVal=\"EUR\" QuoteVal=\"USD\" Alias=\"EUR/USD\" NumDigits=\"4\" MinLot=\"1000\" "
            "StepLot=\"1000\" MinLimitPL=\"1\"/>"
            "<InstrItem Id=\"JPY\" CrossQuote=\"\" Divider=\"100\" Reverse=\"0\" InstrId=\"2\" "
            "BaseVal=\"USD\" QuoteVal=\"JPY\" Alias=\"USD/JPY\" NumDigits=\"2\" MinLot=\"1000\" "
            "StepLot=\"1000\" MinLimitPL=\"1\"/>"
            "<InstrItem Id=\"GBP\" CrossQuote=\"\" Divider=\"10000\" Reverse=\"1\" InstrId=\"3\" "
            "BaseVal=\"GBP\" QuoteVal=\"USD\" Alias=\"GBP/USD\" NumDigits=\"4\" MinLot=\"1000\" "
            "StepLot=\"1000\" MinLimitPL=\"1\"/>"
            "<InstrItem Id=\"EURGBP\" CrossQuote=\"GBP\" Divider=\"10000\" Reverse=\"1\" InstrId=\"4\" "
            "BaseVal=\"EUR\" QuoteVal=\"GBP\" Alias=\"EUR/GBP\" NumDigits=\"4\" MinLot=\"1000\" "
            "StepLot=\"1000\" MinLimitPL=\"1\"/>"
            "</InstrList></File>"));
}

} // namespace

// The position and description models of the trade forms over a session fed like the server
// feeds it: the minimum limits, the payback, the lot checks and their warnings, the quotes of
// the instrument, and the texts that hold still while the form is busy.
class tst_PositionModels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    void init();
    void withoutPositionTradesTheFirstInstrument();
    void marketRangeAtTheActualPrice();
    void minimalLimits_data();
    void minimalLimits();
    void quotesMoveResultAndMinimums();
    void resultAtTheDealingPrice_data();
    void resultAtTheDealingPrice();
    void maximalLimitsKeepTheOrderAboveZero_data();
    void maximalLimitsKeepTheOrderAboveZero();
    void crossPositionFollowsItsConversionQuotes();
    void lotChecks_data();
    void lotChecks();
    void closedElsewhereMakesTradeImpossible();
    void textsHoldStillWhileBusy();
    void paybackByDealKind_data();
    void paybackByDealKind();
    void replacedFormIsDeleted();
    void roundLotToTheStep_data();
    void roundLotToTheStep();

private:
    // Members are destroyed in reverse order: the session goes first, then the translator, and the
    // core the module was loaded into goes last.
    ZqTest::FakeCore m_core;
    DealingTranslator m_texts;
    std::unique_ptr<CIdsObject> m_session;
};

// Runs once, before the first test. The XML library must be initialized before a session parses
// its first message, and the module must be loaded before InstallTexts, which sets the translate
// manager on it.
void tst_PositionModels::initTestCase()
{
    xercesc::XMLPlatformUtils::Initialize();
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    QVERIFY(m_core.load<CModule>());
    InstallTexts(m_texts);
    // Makes sure the texts are really installed. Later tests compare a model's text with Text() of
    // the same key, and with no translation both sides could agree on a wrong text unnoticed.
    QCOMPARE(Text("id0973"), QStringLiteral("Impossible to make a trade!"));
}

// Qt Test calls this before each test function and again before each data row, so no quote,
// position or market range of one row reaches the next. The deposit of 10,000 is what the default
// limits of 3,000 are taken from, and the instrument list lets a model be created without naming
// an instrument.
void tst_PositionModels::init()
{
    m_session = std::make_unique<CIdsObject>(nullptr, nullptr);
    Account(*m_session, "Virtuall=\"0\" Deposit=\"10000\" Margin=\"100\"");
    Instruments(*m_session);
}

void tst_PositionModels::withoutPositionTradesTheFirstInstrument()
{
    // Neither a position nor an instrument is given, so the model falls back to the first
    // instrument of the session's list, here EUR/USD.
    std::unique_ptr<Model::Position> model(Model::Position::Create(nullptr, nullptr, m_session.get()));
    QVERIFY(model->GetCurrentInstrument());
    QCOMPARE(model->GetCurrentInstrument()->GetId(), m_session->GetInstruments().at(0)->GetId());
    QVERIFY(!model->GetPosition());
    // Without a position the lot starts at the instrument's minimum lot; with one it starts at the
    // position's own lot, as minimalLimits checks with 500.
    QCOMPARE(model->lotValue(), 1000LL);
    QCOMPARE(model->precision(), model->GetCurrentInstrument()->GetPrecision());
    // No quote yet: no price, the deal button stays off.
    QCOMPARE(model->price(), 0.0);
    QVERIFY(!model->isInstrumentReady());
    // 30 % of the deposit as the default limits; the minimum for 1,000 over a minimum lot of 1,000.
    QCOMPARE(model->profitLimit(), 3000.0);
    QCOMPARE(model->lossLimit(), 3000.0);
    QCOMPARE(model->minProfitLimit(), 1.0);
    Model::PositionDescriptionModel* description = model->GetDescriptionModel();
    QVERIFY(description->plLabel().isEmpty());
    QVERIFY(description->plValue().isEmpty());
    QCOMPARE(description->totalCommission(), ConversionModel::ToColoredString(0.0, 2));
    // A zero amount is coloured too: the models' zero texts carry this colour instead of being
    // left plain.
    QVERIFY(description->totalCommission().contains(QLatin1String("#01880a")));
    // The dummy form: idle, nothing to describe, a lot range of 0 to 0.
    QVERIFY(description->resultDealDescription().isEmpty());
    // The starting lot of 1,000 lies above the dummy form's maximum of 0, so the warning is the
    // one for too large a lot, with 0 as its amount.
    QVERIFY(!description->isLotValueCorrect());
    QCOMPARE(description->incorrectLotValueWarning(), Text("id0972").arg(ConversionModel::ToString(0)));
}

void tst_PositionModels::marketRangeAtTheActualPrice()
{
    // A range of -1 stands for trading at the actual price; 3 and 40 are the bounds. It is sent
    // before the model is created, so the model has to pick it up from the session when it starts.
    MarketRanges(*m_session, -1, 3, 40);
    std::unique_ptr<Model::Position> model(Model::Position::Create(nullptr, nullptr, m_session.get()));
    QVERIFY(model->isActualPrice());
    QCOMPARE(model->bottomMarketRange(), 3);
    QCOMPARE(model->topMarketRange(), 40);
    QSignalSpy changed(model.get(), &Model::Position::marketRangeChanged);
    // At the actual price the entered 25 is not taken: the range goes to the lower bound, 3.
    // Setting 3 again is no change and must emit nothing, which the unchanged count shows.
    model->setMarketRange(25);
    QCOMPARE(model->marketRange(), 3);
    QCOMPARE(changed.count(), 1);
    model->setMarketRange(3);
    QCOMPARE(changed.count(), 1);
    model->setIsActualPrice(false);
    // With the actual price off, 25 lies within 3 to 40 and is kept as entered.
    model->setMarketRange(25);
    QCOMPARE(model->marketRange(), 25);
}

void tst_PositionModels::minimalLimits_data()
{
    QTest::addColumn<double>("result");
    QTest::addColumn<double>("takeProfit");
    QTest::addColumn<double>("stopLoss");
    // A base of 1: twice the position's 500 over the minimum lot of 1,000, distance 1.
    QTest::newRow("profit in cents") << 12.34 << 13.34 << 1.0;
    QTest::newRow("third decimal rounds up") << 12.345 << 13.36 << 1.0;
    QTest::newRow("half a cent") << 0.005 << 1.01 << 1.0;
    QTest::newRow("loss") << -3.211 << 1.0 << 4.22;
    QTest::newRow("even") << 0.0 << 1.0 << 1.0;
}

// The minimum of each side is the base plus what the result has already used up on that side. A
// result of 12.34 lifts the take-profit minimum to 13.34 and leaves the stop-loss at the base of
// 1; a loss of 3.211 leaves the take-profit at 1 and lifts the stop-loss to 4.211, rounded up to
// 4.22.
void tst_PositionModels::minimalLimits()
{
    QFETCH(double, result);
    QFETCH(double, takeProfit);
    QFETCH(double, stopLoss);
    Positions(*m_session, EurPosition(500));
    CPositionNlf position;
    QVERIFY(m_session->GetPosition(1, position));
    std::unique_ptr<Model::Position> model(Model::Position::Create(&position, nullptr, m_session.get()));
    QCOMPARE(model->lotValue(), 500LL);
    // The position's 500 and the form's 500 are added, 1,000 in all, and divided by the minimum
    // lot of 1,000. That gives 1, times the instrument's minimum distance of 1.
    QCOMPARE(model->GetMinimalLimit(500), 1.0);
    QCOMPARE(model->GetMinimalLimitByType(Model::Position::ProfitLimit, result), takeProfit);
    QCOMPARE(model->GetMinimalLimitByType(Model::Position::LossLimit, result), stopLoss);
}

void tst_PositionModels::quotesMoveResultAndMinimums()
{
    // LimitTP is in cents, so 5000 is a take-profit of 50.00. The stop-loss attribute is left out,
    // which has to read as no limit and show the default of 3,000 instead of 0.
    Positions(*m_session, EurPosition(1000, "LimitTP=\"5000\""));
    CPositionNlf position;
    QVERIFY(m_session->GetPosition(1, position));
    std::unique_ptr<Model::Position> model(Model::Position::Create(&position, nullptr, m_session.get()));
    Model::PositionDescriptionModel* description = model->GetDescriptionModel();
    description->setPlLabelPhrase(QStringLiteral("id0853"));
    QCOMPARE(description->plLabel(), Text("id0853") + QLatin1Char(':'));
    // A take-profit of 50.00 is set, the stop-loss is not.
    QVERIFY(!model->isWithoutProfitLimit());
    QCOMPARE(model->profitLimit(), 50.0);
    QVERIFY(model->isWithoutLossLimit());
    QCOMPARE(model->lossLimit(), 3000.0);

    // 1,000 bought at 1.2345: 1.2357 gains 1.20, 1.2300 loses 4.50; the base is 2,000 / 1,000.
    Quote(*m_session, 1, 1.2357);
    QVERIFY(model->isInstrumentReady());
    QCOMPARE(model->price(), 1.2357);
    QCOMPARE(description->plValue(), ConversionModel::ToColoredString(1.2, 2));
    QCOMPARE(description->price(), ConversionModel::ToSystemUngroupedString(1.2357, 4));
    // The gain of 1.20 is added to the base of 2 on the profit side only. After the fall to 1.23
    // the sides swap: the loss of 4.50 gives a stop-loss minimum of 6.50 and the take-profit is
    // back at 2.
    QCOMPARE(model->minProfitLimit(), 3.2);
    QCOMPARE(model->minLossLimit(), 2.0);
    Quote(*m_session, 1, 1.23);
    QCOMPARE(description->plValue(), ConversionModel::ToColoredString(-4.5, 2));
    QCOMPARE(description->dealResult(), ConversionModel::ToColoredString(-4.5, 2));
    QCOMPARE(model->minProfitLimit(), 2.0);
    QCOMPARE(model->minLossLimit(), 6.5);
    // A quote of another instrument changes nothing.
    QSignalSpy price(model.get(), &Model::Position::priceChanged);
    // The session passes quotes of other instruments along too. The model must tell them from its
    // own, or a USD/JPY price would show up in a EUR/USD form.
    Quote(*m_session, 2, 110.5);
    QCOMPARE(price.count(), 0);
    // A price of 0: no result, and the deal button goes off.
    Quote(*m_session, 1, 0.0);
    QVERIFY(!model->isInstrumentReady());
    QCOMPARE(description->plValue(), ConversionModel::ToColoredString(0.0, 2));
}

void tst_PositionModels::resultAtTheDealingPrice_data()
{
    QTest::addColumn<double>("quote");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("result");
    // 1,000 bought at 1.2345 on an instrument dealt with 4 digits; a quote with a fifth.
    QTest::newRow("fifth digit down") << 1.23571 << 1.2357 << 1.2;
    QTest::newRow("fifth digit up") << 1.23568 << 1.2357 << 1.2;
    QTest::newRow("loss rounds to the dealt price") << 1.23004 << 1.23 << -4.5;
    QTest::newRow("four digits as they are") << 1.2346 << 1.2346 << 0.1;
}

// The form, the row and the account's total show what a close at the deal's rate books: the
// quote taken to the instrument's digits, as the deal sends it.
void tst_PositionModels::resultAtTheDealingPrice()
{
    QFETCH(double, quote);
    QFETCH(double, price);
    QFETCH(double, result);
    Positions(*m_session, EurPosition(1000));
    CPositionNlf position;
    QVERIFY(m_session->GetPosition(1, position));
    std::unique_ptr<Model::Position> model(Model::Position::Create(&position, nullptr, m_session.get()));
    Model::PositionDescriptionModel* description = model->GetDescriptionModel();
    Quote(*m_session, 1, quote);
    QCOMPARE(model->price(), price);
    QCOMPARE(description->plValue(), ConversionModel::ToColoredString(result, 2));
    QCOMPARE(description->dealResult(), ConversionModel::ToColoredString(result, 2));
    // Fetched again because the first copy was taken before the quote; the profit checked here is
    // the session's own figure, independent of the model.
    QVERIFY(m_session->GetPosition(1, position));
    QCOMPARE(position.GetProfit(), result);
    // The rate a close would be sent at is the price the figures were worked out at.
    Deal::Properties deal;
    deal.SetInstrument(model->GetCurrentInstrument());
    double rate = 0;
    QVERIFY(deal.GetRealRate(rate));
    QCOMPARE(rate, price);
}

void tst_PositionModels::maximalLimitsKeepTheOrderAboveZero_data()
{
    QTest::addColumn<int>("instrument");
    QTest::addColumn<qlonglong>("open");
    QTest::addColumn<qlonglong>("lot");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("maxProfit");
    QTest::addColumn<double>("maxLoss");
    // The expected value on a side where the price cannot run into zero: a bought EUR/USD position
    // has no natural end to its profit, a sold one none to its loss.
    const double none = 100000000.0;
    // EUR/USD, dealt with 4 digits: a bought 1,000 at 1.2345 loses at most its value, down to a
    // stop at one point; a sold one gains at most that.
    QTest::newRow("bought position") << 1 << 1000LL << 0LL << 1.2400 << none << 1234.4;
    QTest::newRow("sold position") << 1 << -1000LL << 0LL << 1.2400 << 1234.4 << none;
    // A deal that reverses it leaves 2,000 sold at the deal's price.
    QTest::newRow("reversed by the form's lot") << 1 << 1000LL << -3000LL << 1.2400 << 2479.8 << none;
    QTest::newRow("closed by the form's lot") << 1 << 1000LL << -1000LL << 1.2400 << none << none;
    // A new deal: the form's lot at the price.
    QTest::newRow("new bought") << 1 << 0LL << 1000LL << 1.0852 << none << 1085.1;
    QTest::newRow("new sold") << 1 << 0LL << -5000LL << 1.0852 << 5425.5 << none;
    // USD/JPY, the result in the first currency: bought, it never gains its own size; its stop at
    // 0.01 yen loses 110,500 / 0.01 - 1,000.
    QTest::newRow("new bought, result in the first currency")
        << 2 << 0LL << 1000LL << 110.5 << 999.99 << 11049000.01;
    QTest::newRow("new sold, result in the first currency")
        << 2 << 0LL << -1000LL << 110.5 << 11049000.01 << 999.99;
    // EUR/GBP converted through GBP/USD at 1.25: bought 1,000 at 0.8500 is worth 1,062.50 dollars.
    QTest::newRow("new bought cross") << 4 << 0LL << 1000LL << 0.85 << none << 1062.37;
}

// A limit whose order price would be zero or below can never be reached: the largest one the
// forms take keeps the order at one price unit at least.
void tst_PositionModels::maximalLimitsKeepTheOrderAboveZero()
{
    QFETCH(int, instrument);
    QFETCH(qlonglong, open);
    QFETCH(qlonglong, lot);
    QFETCH(double, price);
    // The cross is missing from the list that init sends, and its amounts in dollars need a
    // GBP/USD quote, so both are supplied before the model is created.
    if (instrument == 4) {
        InstrumentsWithCross(*m_session);
        Quote(*m_session, 3, 1.25);
    }
    std::unique_ptr<Model::Position> model;
    if (open != 0) {
        Positions(*m_session, EurPosition(open));
        CPositionNlf position;
        QVERIFY(m_session->GetPosition(1, position));
        model.reset(Model::Position::Create(&position, nullptr, m_session.get()));
    } else {
        model.reset(
            Model::Position::Create(nullptr, m_session->getInstrumentForId(instrument), m_session.get()));
    }
    QCOMPARE(model->GetCurrentInstrument()->GetId(), instrument);
    QFETCH(double, maxProfit);
    QFETCH(double, maxLoss);
    // The lot is signed here: a negative one sells. For an open position 0 means no deal on top of
    // it, so the limits are those of the position alone.
    model->setLotValue(lot);
    // To the cent.
    const auto near = [](double actual, double expected) { return qAbs(actual - expected) < 0.0101; };
    // The first argument picks the side: 1 asks for the largest take-profit, -1 for the largest
    // stop-loss.
    QVERIFY2(near(model->GetMaximalLimit(1, price), maxProfit),
        qPrintable(QString::number(model->GetMaximalLimit(1, price), 'f', 2)));
    QVERIFY2(near(model->GetMaximalLimit(-1, price), maxLoss),
        qPrintable(QString::number(model->GetMaximalLimit(-1, price), 'f', 2)));
    // The properties follow the quote.
    Quote(*m_session, instrument, price);
    QVERIFY(near(model->maxProfitLimit(), maxProfit));
    QVERIFY(near(model->maxLossLimit(), maxLoss));
}

void tst_PositionModels::crossPositionFollowsItsConversionQuotes()
{
    Positions(*m_session,
        "<PositionsItem InstrId=\"4\" Lot=\"1000\" Price=\"8500\" NumDigits=\"4\" "
        "DateLastChange=\"2013-12-17 10:00:00.000\"/>");
    // Positions has just sent the plain list, which has no id 4. Sending the list with the cross
    // afterwards binds the position to its instrument and to the two it is converted through.
    InstrumentsWithCross(*m_session);
    CPositionNlf position;
    QVERIFY(m_session->GetPosition(4, position));
    // The cross's base instrument converts its points; its first currency's gives its size.
    QVERIFY(position.getBaseInstrument());
    QCOMPARE(position.getBaseInstrument()->GetId(), 3);
    QVERIFY(position.getStasInstrument());
    QCOMPARE(position.getStasInstrument()->GetId(), 1);
    std::unique_ptr<Model::Position> model(Model::Position::Create(&position, nullptr, m_session.get()));
    Model::PositionDescriptionModel* description = model->GetDescriptionModel();
    // 1,000 bought at 0.8500 and quoted at 0.8512: 12 points of 0.10 GBP, at 1.25 USD each 1.50.
    Quote(*m_session, 3, 1.25);
    Quote(*m_session, 1, 1.0625);
    Quote(*m_session, 4, 0.8512);
    QCOMPARE(description->plValue(), ConversionModel::ToColoredString(1.5, 2));
    const double minimum = model->minProfitLimit();
    // GBP/USD alone moves the result; the position's own price stays.
    QSignalSpy price(model.get(), &Model::Position::priceChanged);
    // The same 12 points are now worth 1.20 pounds at 1.30, which is 1.56 dollars. The result
    // moves although the cross was not quoted, so the model has to listen to the conversion
    // instrument as well, without reporting a new price of its own.
    Quote(*m_session, 3, 1.30);
    QCOMPARE(description->plValue(), ConversionModel::ToColoredString(1.56, 2));
    QCOMPARE(model->price(), 0.8512);
    QCOMPARE(price.count(), 0);
    // The minimum take-profit is built on the result, so it must follow the conversion rate too.
    QVERIFY(model->minProfitLimit() != minimum);
    // A quote of the first currency's instrument keeps the result.
    Quote(*m_session, 1, 1.07);
    QCOMPARE(description->plValue(), ConversionModel::ToColoredString(1.56, 2));
    // The instrument of no conversion changes nothing.
    Quote(*m_session, 2, 110.5);
    QCOMPARE(description->plValue(), ConversionModel::ToColoredString(1.56, 2));
}

// The plain check takes lots from the form's minimum to its maximum. A decrease may not exceed the
// position's size. A reversal must cover the position and leave at least the minimum lot: for
// 5,000 and a minimum of 1,000 it starts at 6,000. A range whose maximum is below its minimum
// allows no lot, so the three checks then give the same warning without an amount.
void tst_PositionModels::lotChecks_data()
{
    QTest::addColumn<long long>("positionLot");
    QTest::addColumn<long long>("entered");
    QTest::addColumn<long long>("minimal");
    QTest::addColumn<long long>("maximal");
    // Expected: the plain check, the decrease and the reversal, each with its warning; a
    // warning is (key, amount) or empty.
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("decrease");
    QTest::addColumn<QString>("flip");
    QTest::newRow("at the maximum") << 5000LL << 100000LL << 1000LL << 100000LL << ""
                                    << "id0972 5000"
                                    << "";
    QTest::newRow("above the maximum") << 5000LL << 100001LL << 1000LL << 100000LL << "id0972 100000"
                                       << "id0972 5000"
                                       << "id0972 100000";
    QTest::newRow("below the minimum") << 5000LL << 500LL << 1000LL << 100000LL << "id0971 1000"
                                       << "id0971 1000"
                                       << "id0971 6000";
    QTest::newRow("maximum below minimum") << 5000LL << 2000LL << 3000LL << 1000LL << "id0973"
                                           << "id0973"
                                           << "id0973";
    QTest::newRow("decrease within the position") << 5000LL << 4000LL << 1000LL << 100000LL << ""
                                                  << ""
                                                  << "id0971 6000";
    QTest::newRow("reversal needs the minimum lot more") << 5000LL << 6000LL << 1000LL << 100000LL << ""
                                                         << "id0972 5000"
                                                         << "";
    // Sizes count, not signs: -5,000 is compared as 5,000. The lot of 5,500 is too much for a
    // decrease and too little for a reversal, so it fails both while the plain check passes.
    QTest::newRow("sold position") << -5000LL << 5500LL << 1000LL << 100000LL << ""
                                   << "id0972 5000"
                                   << "id0971 6000";
}

void tst_PositionModels::lotChecks()
{
    QFETCH(long long, positionLot);
    QFETCH(long long, entered);
    QFETCH(long long, minimal);
    QFETCH(long long, maximal);
    QFETCH(QString, plain);
    QFETCH(QString, decrease);
    QFETCH(QString, flip);
    Positions(*m_session, EurPosition(positionLot));
    CPositionNlf position;
    QVERIFY(m_session->GetPosition(1, position));
    std::unique_ptr<Model::Position> model(Model::Position::Create(&position, nullptr, m_session.get()));
    auto* form = new TestForm;
    // Set before SetProcessingForm, because the form does not signal a change of its bounds.
    form->minimal = minimal;
    form->maximal = maximal;
    model->SetProcessingForm(form);
    model->setLotValue(entered);
    Model::PositionDescriptionModel* d = model->GetDescriptionModel();
    // Turns a row's short form into the full text: "id0972 5000" becomes the text of id0972 with
    // the formatted 5,000 in its place, "id0973" the bare text, and an empty string no warning.
    const auto warning = [](const QString& expected) {
        if (expected.isEmpty())
            return QString();
        const QStringList parts = expected.split(QLatin1Char(' '));
        const QString text = Text(parts.at(0).toLatin1().constData());
        return parts.size() > 1 ? text.arg(ConversionModel::ToString(parts.at(1).toLongLong())) : text;
    };
    QCOMPARE(d->incorrectLotValueWarning(), warning(plain));
    // The flag and the warning must agree: a lot is correct exactly when its warning is empty.
    QCOMPARE(d->isLotValueCorrect(), plain.isEmpty());
    QCOMPARE(d->incorrectDecreaseLotValueWarning(), warning(decrease));
    QCOMPARE(d->isDecreaseLotValueCorrect(), decrease.isEmpty());
    QCOMPARE(d->incorrectFlipLotValueWarning(), warning(flip));
    QCOMPARE(d->isFlipLotValueCorrect(), flip.isEmpty());
    // The form's texts come with the position's direction and lots.
    QCOMPARE(d->resultDealDescription(),
        QStringLiteral("%1 %2 %3").arg(positionLot > 0 ? 1 : 2).arg(positionLot).arg(entered));
    QCOMPARE(d->dealButtonTitle(), QStringLiteral("Deal"));
}

// A position can vanish while its form is open, for instance when it is closed from another place.
// The form must keep its instrument but refuse any lot, even 2,000, which was fine a moment
// before.
void tst_PositionModels::closedElsewhereMakesTradeImpossible()
{
    Positions(*m_session, EurPosition(5000));
    CPositionNlf position;
    QVERIFY(m_session->GetPosition(1, position));
    std::unique_ptr<Model::Position> model(Model::Position::Create(&position, nullptr, m_session.get()));
    // The form is handed over for good: the model deletes it when another takes its place, so it
    // is created with new and not deleted here.
    model->SetProcessingForm(new TestForm);
    model->setLotValue(2000);
    Model::PositionDescriptionModel* d = model->GetDescriptionModel();
    QVERIFY(d->isLotValueCorrect());
    // Another position list without it: the model keeps its instrument but has no position.
    QSignalSpy updated(m_session.get(), &CIdsObject::PositionsUpdated);
    Positions(*m_session,
        "<PositionsItem InstrId=\"2\" Lot=\"1000\" Price=\"11050\" NumDigits=\"2\" "
        "DateLastChange=\"2013-12-17 11:00:00.000\"/>");
    // The model learns of the change through this signal. If feeding the list did not raise it,
    // the test does so itself.
    if (updated.isEmpty())
        emit m_session->PositionsUpdated();
    QVERIFY(!model->GetPosition());
    QCOMPARE(model->GetCurrentInstrument()->GetId(), 1);
    for (const QString& text : { d->incorrectLotValueWarning(), d->incorrectDecreaseLotValueWarning(),
             d->incorrectFlipLotValueWarning() })
        QCOMPARE(text, Text("id0973"));
    QVERIFY(!d->isLotValueCorrect() && !d->isDecreaseLotValueCorrect() && !d->isFlipLotValueCorrect());
    QVERIFY(d->plValue().isEmpty());
}

// While a request is under way the user should keep seeing the figures it was sent with, so quotes
// that arrive meanwhile must not change the texts.
void tst_PositionModels::textsHoldStillWhileBusy()
{
    Positions(*m_session, EurPosition(1000));
    CPositionNlf position;
    QVERIFY(m_session->GetPosition(1, position));
    std::unique_ptr<Model::Position> model(Model::Position::Create(&position, nullptr, m_session.get()));
    auto* form = new TestForm;
    model->SetProcessingForm(form);
    Model::PositionDescriptionModel* d = model->GetDescriptionModel();
    Quote(*m_session, 1, 1.2357);
    const QString price = d->price();
    const QString result = d->plValue();
    const QString total = d->dealResult();
    // Cleared before the status changes, since the description asks for it in answer to that
    // signal; left true, the change to busy could already recalculate the texts.
    form->needUpdate = false;
    form->SetBusy(true);
    Quote(*m_session, 1, 1.2300);
    QCOMPARE(d->price(), price);
    QCOMPARE(d->plValue(), result);
    QCOMPARE(d->dealResult(), total);
    // Back to idle with an update asked: the texts catch up at once.
    form->needUpdate = true;
    form->SetBusy(false);
    QCOMPARE(d->price(), ConversionModel::ToSystemUngroupedString(1.23, 4));
    QCOMPARE(d->plValue(), ConversionModel::ToColoredString(-4.5, 2));
    QCOMPARE(d->dealResult(), ConversionModel::ToColoredString(-4.5, 2));
}

void tst_PositionModels::paybackByDealKind_data()
{
    QTest::addColumn<long long>("lot");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("expected");
    // A bought 4,000 with a commission of 10 and payback due (result 0).
    QTest::newRow("other direction") << 4000LL << "HOLD"
                                     << "";
    QTest::newRow("exact close") << 4000LL << "SELL" << ConversionModel::ToColoredString(10, 2);
    QTest::newRow("a quarter") << 1000LL << "SELL" << ConversionModel::ToColoredString(2.5, 2);
    QTest::newRow("reversal") << 6000LL << "SELL" << ConversionModel::ToColoredString(10, 2);
    QTest::newRow("increase") << 1000LL << "BUY" << ConversionModel::ToColoredString(0, 2);
}

void tst_PositionModels::paybackByDealKind()
{
    QFETCH(long long, lot);
    QFETCH(QString, direction);
    QFETCH(QString, expected);
    Positions(*m_session, EurPosition(4000, "Comission=\"10\""));
    CPositionNlf position;
    QVERIFY(m_session->GetPosition(1, position));
    std::unique_ptr<Model::Position> model(Model::Position::Create(&position, nullptr, m_session.get()));
    QCOMPARE(model->GetReturnCommission(lot, direction, 0.0), expected);
}

void tst_PositionModels::replacedFormIsDeleted()
{
    std::unique_ptr<Model::Position> model(Model::Position::Create(nullptr, nullptr, m_session.get()));
    auto* first = new TestForm;
    // A QPointer turns null once its object is destroyed. It is checked right after the second
    // SetProcessingForm with no event loop in between, so a deletion put off with deleteLater
    // would fail here.
    QPointer<TestForm> watch(first);
    model->SetProcessingForm(first);
    model->SetProcessingForm(new Model::DummyProcessingForm);
    QVERIFY(watch.isNull());
    QVERIFY(model->GetDescriptionModel()->resultDealDescription().isEmpty());
}

void tst_PositionModels::roundLotToTheStep_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The step is 1,000: 1,499 goes down and 1,500 goes up. -2,600 gives 2000 where rounding its
    // size would give 3000, and the sign is lost. Text that is no number becomes 0, but 2.5 comes
    // back unchanged, so the input field can still reject it.
    QTest::newRow("to the step") << "1,499"
                                 << "1000";
    QTest::newRow("half up") << "1,500"
                             << "2000";
    QTest::newRow("sell side toward zero, as its size") << "-2,600"
                                                        << "2000";
    QTest::newRow("no number") << "x"
                               << "0";
    QTest::newRow("a fraction stays for its field to refuse") << "2.5"
                                                              << "2.5";
}

void tst_PositionModels::roundLotToTheStep()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    std::unique_ptr<Model::Position> model(Model::Position::Create(nullptr, nullptr, m_session.get()));
    // Written with ',' for the group and '.' for the point: the system's own in their place.
    const auto local = [](const QString& written) {
        QString out;
        for (const QChar c : written)
            out += c == QLatin1Char(',') ? QLocale::system().groupSeparator()
                : c == QLatin1Char('.')  ? QLocale::system().decimalPoint()
                                         : QString(c);
        return out;
    };
    QCOMPARE(model->RoundLotValue(local(text)), local(expected));
    QCOMPARE(model->HightlightUSD(QStringLiteral("EUR/USD")),
        QStringLiteral("EUR/<font color=\"#325683\">USD</font>"));
}

// Supplies main with an application object, which the translator needs to be installed on. The moc
// file is included below because classes with Q_OBJECT are defined in this source and not in a
// header.
QTEST_MAIN(tst_PositionModels)
#include "tst_positionmodels.moc"
