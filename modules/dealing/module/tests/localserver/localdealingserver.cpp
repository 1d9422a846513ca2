// The local dealing server's worker in a process of its own, for the dealing desk's tests: the
// desk and the server each have a position class of the same name, so they cannot share one.
// Arguments: the data port and the dealer port on 127.0.0.1. Prints "ready" once listening.
// With "--leverage" it prints the leverage tree the server sends, a line "--", and the server's
// own table as lines, then ends.

#include "common/settings/csettingsio.h"
#include "modules/dealing/tests/leverageentries.h"
#include "modules/gamedealing/engine/instruments/createinstruments.h"
#include "modules/gamedealing/engine/leverage/gmxmlleverageinitinterface.h"
#include "modules/gamedealing/server/worker/cmainworker.h"

#include <QCoreApplication>
#include <QStringList>
#include <xercesc/util/PlatformUtils.hpp>

#include <cstdio>

namespace {

int PrintLeverage()
{
    const Leverage::GMXmlLeverageInitInterface server(ArenaDealing::CreateInstruments());
    Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("File"));
    server.SaveTo(tree);
    QString text;
    if (!tree.Serialize(text))
        return 4;
    const QStringList lines
        = QStringList { text, QStringLiteral("--") } + DealingTest::LeverageEntries(server);
    std::printf("%s\n", lines.join(QLatin1Char('\n')).toUtf8().constData());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3 && !(arguments.size() == 2 && arguments[1] == QLatin1String("--leverage")))
        return 2;
    xercesc::XMLPlatformUtils::Initialize();
    int result = 0;
    if (arguments.size() == 2) {
        result = PrintLeverage();
    } else {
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
        std::printf("ready\n");
        std::fflush(stdout);
        result = app.exec();
        worker.EndWork();
    }
    xercesc::XMLPlatformUtils::Terminate();
    return result;
}
