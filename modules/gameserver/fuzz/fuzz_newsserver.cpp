// The local news server over arbitrary client lines: login, language, charset and keep-alive
// options, history, bodies and the live flow, with news posted between bursts. The same
// bursts read whole and read in small pieces must get the same replies.
#include "modules/gameserver/fuzz/linesession.h"
#include "modules/gameserver/news/newscore.h"
#include "modules/gameserver/server/newsserver.h"

using namespace ZqFuzz;

namespace {

// The languages of a small generated game, with titles some charsets cannot carry.
void fillStore(gms::NewsCore& store)
{
    store.createNewsContainer(QStringLiteral("eng"));
    store.createNewsContainer(QStringLiteral("rus"));
    store.postNews(
        "eng", gms::RawNews(QStringLiteral("Market opens"), QStringLiteral("Body\r\none"), true, false));
    store.postNews("eng", gms::RawNews(QStringLiteral("No body"), QString(), false, true));
    store.postNews("rus",
        gms::RawNews(QString::fromUtf8("Рынок открыт"), QString::fromUtf8("Текст новости"), true, false));
    store.postNews("rus", gms::RawNews(QString::fromUtf8("市场 news"), QStringLiteral("x"), true, true));
}

void postNews(gms::NewsCore& store, size_t pass)
{
    const QString title = QStringLiteral("Update %1").arg(pass);
    if (pass % 2)
        store.postNews(
            "rus", gms::RawNews(title + QString::fromUtf8(" ёж"), QStringLiteral("text"), true, false));
    else
        store.postNews("eng", gms::RawNews(title, QString(), false, pass % 3 == 0));
}

std::string run(const BurstInput& input, int chunk)
{
    gms::NewsCore store;
    fillStore(store);
    std::string written;
    {
        Session<GameServerModule::NewsServer> session(
            store, GameServerModule::Credentials { "anonymous", "586" });
        for (size_t i = 0; i < input.bursts.size(); ++i) {
            session.receiveBurst(input.bursts[i], chunk);
            if (input.options & 1)
                postNews(store, i);
            session.pass();
        }
        written = session.written();
    }
    return maskDates(written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1 << 16)
        return 0;
    ensureApplication();
    const BurstInput input = splitBursts(data, size);
    if (input.bursts.empty())
        return 0;
    const std::string whole = run(input, 0);
    if (input.chunk > 0 && run(input, input.chunk) != whole)
        __builtin_trap();
    return 0;
}
