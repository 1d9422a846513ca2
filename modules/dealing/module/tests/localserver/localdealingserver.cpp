// The local dealing server's worker in a process of its own, for the dealing desk's tests: the
// desk and the server each have a position class of the same name, so they cannot share one.
// Arguments: the data port and the dealer port on 127.0.0.1. Prints "ready" once listening.
// With "--leverage" it prints the server's leverage tree as it sends it, then its entries.
// Without a link module nothing quotes the server's instruments: each line "NAME PRICE" on the
// standard input gives that instrument its quote, as the replay would.

#include "api/datapointrecords.h"
#include "common/settings/csettingsio.h"
#include "modules/dealing/module/tests/localserver/leverageentries.h"
#include "modules/gamedealing/engine/instruments/createinstruments.h"
#include "modules/gamedealing/engine/leverage/gmxmlleverageinitinterface.h"
#include "modules/gamedealing/server/worker/cmainworker.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStringList>
#include <xercesc/util/PlatformUtils.hpp>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

void Quote(main_work::CMainWorker& worker, const QByteArray& line)
{
    const QList<QByteArray> parts = line.trimmed().split(' ');
    bool ok = parts.size() == 2;
    const double price = ok ? parts[1].toDouble(&ok) : 0;
    if (!ok)
        return;
    for (const auto& item : worker.Subscriptions().Items())
        if (item->isMyName(QString::fromLatin1(parts[0]))) {
            const coreCalcDpa bar { std::time(nullptr), price, price, price, price, 1 };
            worker.ChangeQuote(reinterpret_cast<ZQ_WPARAM>(item.get()), reinterpret_cast<ZQ_LPARAM>(&bar));
        }
    std::printf("quoted %s\n", parts[0].constData());
    std::fflush(stdout);
}

} // namespace

static int PrintLeverage()
{
    xercesc::XMLPlatformUtils::Initialize();
    int result = 1;
    {
        const Leverage::GMXmlLeverageInitInterface server(ArenaDealing::CreateInstruments());
        Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("File"));
        server.SaveTo(tree);
        QString text;
        if (tree.Serialize(text)) {
            text += QLatin1String(LeverageEntriesSeparator);
            text += LeverageEntries(server).join(QLatin1Char('\n'));
            std::fputs(text.toUtf8().constData(), stdout);
            result = 0;
        }
    }
    xercesc::XMLPlatformUtils::Terminate();
    return result;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 2 && arguments[1] == QLatin1String("--leverage"))
        return PrintLeverage();
    if (arguments.size() != 3)
        return 2;
    xercesc::XMLPlatformUtils::Initialize();
    int result = 0;
    {
        main_work::CMainWorker::Settings settings;
        settings.dataPort = arguments[1].toInt();
        settings.dealerPort = arguments[2].toInt();
        main_work::CMainWorker worker(
            settings,
            [](int port) {
                std::fprintf(stderr, "port %d busy\n", port);
                QCoreApplication::exit(3);
            },
            [](const char* key) { return QString::fromLatin1(key); });
        worker.StartWork();
        QByteArray pending;
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, [&] {
            char bytes[512];
            const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
            if (n <= 0) {
                input.setEnabled(false);
                return;
            }
            pending.append(bytes, int(n));
            for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
                Quote(worker, pending.left(end));
                pending.remove(0, end + 1);
            }
        });
        std::printf("ready\n");
        std::fflush(stdout);
        result = app.exec();
        worker.EndWork();
    }
    xercesc::XMLPlatformUtils::Terminate();
    return result;
}
