// One quote through the positions panel of 256 open positions: the session applies the quote,
// the panel refreshes its rows (their eight texts and the row's dataChanged), against formatting
// the same rows' eight texts with QLocale directly. One run of each side, medians of 7.

#include "api/coremessages.h"
#include "api/transportrecords.h"
#include "bench/benchmedian.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/frontend/positions/formposition.h"
#include "modules/dealing/frontend/positions/list.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/tests/sessiontestkit.h"
#include "testsupport/fakecore.h"

#include <QApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QtEndian>

#include <cstdio>
#include <vector>
#include <xercesc/util/PlatformUtils.hpp>

// Builds a dealing session from hand-made server chunks, puts the positions form on it and times
// quotes to one instrument. main connects these two module entry points to a fake core, then feeds
// the account, the positions and the instruments, and gives every instrument a first quote before
// the form is created. The two timed lambdas share one step counter, which drives the price in
// both. The row count before timing and the dataChanged count after it guard the figure: if either
// falls short, the program returns 1 without printing a ratio.
ZQ_MODULE_EXPORT int Initialize(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle);
ZQ_MODULE_EXPORT int ReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

namespace {

constexpr int kPositions = 256;
constexpr int kQuotes = 200;

// The 15-byte head holds -1 at offset 0, the sub-note at 8, a 1 at 12 and the text's length at 13,
// little-endian; the rest stays zero. The length has 16 bits, so a text over 65535 bytes would
// wrap. An instrument takes up to 169 bytes, so 256 of them need about 43 KB, but some 390 would
// no longer fit.
QByteArray XmlChunk(int subNote, const QByteArray& text)
{
    QByteArray head(15, 0);
    qToLittleEndian<qint32>(-1, head.data());
    qToLittleEndian<qint32>(subNote, head.data() + 8);
    head[12] = 1;
    qToLittleEndian<quint16>(quint16(text.size()), head.data() + 13);
    return head + text;
}

// Hands the chunk straight to the session as a 216 frame from the data link, with no socket
// between.
void Feed(CIdsObject& session, const QByteArray& body)
{
    CIdsStreamPacket packet = SessionTest::Received(216, body);
    session.ReciveIDSMessage(packet, DataConnect);
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    xercesc::XMLPlatformUtils::Initialize();
    ZqTest::FakeCore core;
    core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    ::Initialize(core.send(), core.handle(), nullptr);
    ::ReceiveMessage(nullptr, CORE_CREATE_INTERFACE, 0, 0);
    std::printf("# bench_positionspanel: ends with one line per figure: ratio <figure> <panel/QLocale time> goal "
                "<op><value>\n");

    // 256 instruments against USD, one position each, all bought at 1.2000.
    CIdsObject session(nullptr, nullptr);
    Feed(session, XmlChunk(2, "<File Virtuall=\"1\" Deposit=\"100000\" Margin=\"100\"/>"));
    QByteArray positions = "<PositionsList>";
    QByteArray instruments = "<File><InstrList>";
    for (int i = 0; i < kPositions; ++i) {
        const QByteArray name = "C" + QByteArray::number(i);
        instruments += "<InstrItem Id=\"" + name + "\" CrossQuote=\"\" Divider=\"10000\" Reverse=\"1\" InstrId=\""
            + QByteArray::number(i) + "\" BaseVal=\"" + name + "\" QuoteVal=\"USD\" Alias=\"" + name
            + "/USD\" MinLot=\"1000\" StepLot=\"1000\" MinLimitPL=\"1\"/>";
        // Lots alternate in sign and grow with the index: 1000, -2000, 3000, down to -256000 for
        // the last. Price 12000 with 4 digits is 1.2000, and a LimitTP of 300 stands for the 3.00
        // that the format lambda writes for row 3.
        positions += "<PositionsItem InstrId=\"" + QByteArray::number(i) + "\" Lot=\""
            + QByteArray::number((i % 2 ? -1 : 1) * (1000 + i * 1000)) + "\" Price=\"12000\" NumDigits=\"4\" "
            + "LimitTP=\"" + QByteArray::number(i * 100) + "\" DateLastChange=\"2013-12-17 10:00:00.000\"/>";
    }
    Feed(session, XmlChunk(3, positions + "</PositionsList>"));
    Feed(session, XmlChunk(22, instruments + "</InstrList></File>"));
    for (int i = 0; i < kPositions; ++i) {
        zqtrUpdateQuote update {};
        update.candle.time = 1;
        // Equal to the entry price, so every position starts with no profit or loss.
        update.candle.close = 1.2;
        session.getInstrumentForId(i)->SetQuote(&update);
    }

    QWidget window;
    auto* form = new Gui::FormPosition(&session, &window);
    ViewModel::List* list = form->GetPositionList();
    // Fewer rows would make the panel's work look cheaper than the 256 rows formatted on the other
    // side.
    if (list->count() != kPositions) {
        std::printf("panel has %d rows, not %d\n", list->count(), kPositions);
        return 1;
    }
    QSignalSpy changed(list, &QAbstractItemModel::dataChanged);
    instruments::Item* moved = session.getInstrumentForId(0);
    // Never reset between runs, so quote times keep rising and neighbouring quotes always differ
    // in price. The first quote has time 2 and close 1.2001; the 50th is back at 1.2000.
    int step = 0;
    const auto quote = [&] {
        for (int q = 0; q < kQuotes; ++q) {
            zqtrUpdateQuote update {};
            update.candle.time = 2 + step;
            update.candle.close = 1.2 + 0.0001 * (++step % 50);
            // The order matters: the instrument takes the price, the session applies it, and only
            // then does the panel refresh from them. One instrument moves, yet the check after the
            // runs expects all 256 rows to be announced.
            moved->SetQuote(&update);
            session.ChangeQuote(moved);
            form->ChangeQuote(moved);
        }
    };

    // The same texts by QLocale: side, size, pair, price, take-profit, stop-loss, payback, P/L.
    const QLocale locale = QLocale::system();
    // One flat array kept from run to run; row i has the eight texts from index i * 8.
    std::vector<QString> texts(size_t(kPositions) * 8);
    const auto format = [&] {
        for (int q = 0; q < kQuotes; ++q) {
            const double close = 1.2 + 0.0001 * (++step % 50);
            for (int i = 0; i < kPositions; ++i) {
                const long long lot = (i % 2 ? -1 : 1) * (1000LL + i * 1000LL);
                QString* row = &texts[size_t(i) * 8];
                row[0] = lot > 0 ? QStringLiteral("Bought") : QStringLiteral("Sold");
                row[1] = locale.toString(lot < 0 ? -lot : lot);
                row[2] = QStringLiteral("C%1/<font color=\"#325683\">USD</font>").arg(i);
                row[3] = locale.toString(1.2, 'f', 4) + QLatin1Char(' ');
                row[4] = locale.toString(double(i), 'f', 2);
                row[5] = QStringLiteral("Not set");
                row[6] = locale.toString(0.0, 'f', 2);
                // For row 1, a lot of -2000 at a close of 1.2010 gives -2.00, shown in the loss
                // colour.
                const double profit = double(lot) * (close - 1.2);
                row[7] = QStringLiteral("<font color=\"%1\">%2</font>")
                             .arg(profit >= 0 ? QStringLiteral("#01880a") : QStringLiteral("#cb2f2f"),
                                 locale.toString(profit, 'f', 2));
            }
        }
    };
    const auto [project, anchor] = BenchMedian::medians(quote, format);
    // The spy counts over all the runs, and the least accepted is one run's worth: 256 x 200 =
    // 51200 signals. One signal covering a range of rows would count once, so the panel has to
    // announce rows singly to pass.
    if (changed.count() < kPositions * kQuotes) {
        std::printf("rows told the views %lld times, fewer than the quotes' %d rows\n", changed.count(),
            kPositions * kQuotes);
        return 1;
    }
    const double ratio = BenchMedian::compare("positions-panel-quote", project, anchor, kQuotes, "quote");
    BenchMedian::printRatios({ { "positions-panel-quote", ratio, "<=5" } });
    // Deleting a child widget removes it from its parent, so the window does not delete the form
    // again.
    delete form;
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}
