// Writes a game data file (version 4) from a seeded random market and news, or from quotes and news
// supplied as tab-separated text files.
//
//   gamefilewriter --out FILE [--steps N] [--seed S]
//   gamefilewriter --out FILE --quotes QUOTES.tsv [--news NEWS.tsv] [--fields LETTERS]
//
// QUOTES.tsv: step, instrument, open, high, low, close[, volume]; an instrument's precision is
// the largest number of decimals of its values. NEWS.tsv: step, language, flag (0 or 1), title,
// text (a literal "\n" in the text stands for a line break). Steps are whole numbers; each
// distinct step becomes one time object, in ascending order.

#include "modules/gameserver/file/gamemode.h"
#include "modules/gameserver/tools/gamemarket.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace {

// Command-line values choose one of two producers: an empty quotes path runs the seeded market,
// any other path reads the supplied text files. Both fill the same header list and time objects,
// which main then hands to the writer in a single call. The steps and seed values matter only to
// the seeded market and the news path only to supplied quotes, while fields goes into each
// instrument head in either mode.
struct Options
{
    QString out;
    QString quotes;
    QString news;
    QString fields = QStringLiteral("M");
    int steps = 60;
    quint64 seed = 1;
};

// Returns the exit code 2 so that main can print and leave in one statement. Errors in the
// supplied rows end here too, whereas a failed write exits with 1.
int Usage(const char* why)
{
    std::fprintf(stderr, "gamefilewriter: %s\n", why);
    std::fprintf(stderr,
        "usage: gamefilewriter --out FILE [--steps N] [--seed S]\n"
        "       gamefilewriter --out FILE --quotes QUOTES.tsv [--news NEWS.tsv] [--fields LETTERS]\n");
    return 2;
}

// Arguments are taken strictly as key and value pairs after the program name, so a last key
// without a value fails. When a key is repeated, the later value wins.
bool ParseOptions(const QStringList& args, Options& options)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString& key = args[i];
        if (i + 1 >= args.size())
            return false;
        const QString value = args[++i];
        bool ok = true;
        if (key == QLatin1String("--out"))
            options.out = value;
        else if (key == QLatin1String("--quotes"))
            options.quotes = value;
        else if (key == QLatin1String("--news"))
            options.news = value;
        else if (key == QLatin1String("--fields"))
            options.fields = value;
        else if (key == QLatin1String("--steps"))
            options.steps = value.toInt(&ok);
        else if (key == QLatin1String("--seed"))
            options.seed = value.toULongLong(&ok);
        else
            return false;
        // Only the two numeric options can clear ok; for text options it keeps its initial true.
        if (!ok)
            return false;
    }
    // The step count is checked in both modes; with supplied quotes the default of 60 passes.
    return !options.out.isEmpty() && options.steps > 0;
}

// The seeded market's candles, one time object a minute, and a headline every five minutes in
// English and Russian.
void Generate(
    const Options& options, FileProcess::HeaderList& list, std::vector<FileProcess::TimeObject>& times)
{
    for (const GameMarket::Instrument& i : GameMarket::Instruments()) {
        list.rtHeads.push_back({ QString::fromLatin1(i.name), QStringLiteral("Forex"),
            QString::fromLatin1(i.description).replace(QLatin1Char(' '), QLatin1Char('_')), options.fields,
            i.digits });
    }
    list.newsHeads.push_back({ QStringLiteral("eng") });
    list.newsHeads.push_back({ QStringLiteral("rus") });

    GameMarket market(options.seed);
    const qint64 firstTime = 1704067200; // 2024-01-01 00:00 UTC, one candle per minute
    for (int step = 0; step < options.steps; ++step) {
        FileProcess::TimeObject time;
        // The time object holds seconds from the start, while the market is given the absolute
        // time: step 3 stores 180 and asks for 1704067380.
        time.time = step * 60;
        const std::vector<coreCalcDpa> candles = market.NextMinute(firstTime + step * 60);
        // Candles are matched to instruments by index alone, so the market must return them in the
        // order of Instruments(). The headlines below also rely on the first candle being the
        // euro's.
        for (size_t i = 0; i < candles.size(); ++i) {
            FileProcess::RtBody body;
            body.name = QString::fromLatin1(GameMarket::Instruments()[i].name);
            body.candle = candles[i];
            time.rtBodies.push_back(body);
        }
        const double eur = candles[0].close;
        // Steps 0, 5 and 10 give headlines 1, 2 and 3. The English flag is set, and the Russian
        // item has a text, only on every second headline: here 1 and 3.
        if (step % 5 == 0) {
            FileProcess::NewsBody eng;
            eng.title = QStringLiteral("Market update %1: EUR at %2").arg(step / 5 + 1).arg(eur, 0, 'f', 5);
            eng.text = QStringLiteral("Session note %1.\nTraders watch the %2 level.")
                           .arg(step / 5 + 1)
                           .arg(eur, 0, 'f', 4);
            eng.language = QStringLiteral("eng");
            eng.flag = step % 10 == 0;
            time.newsBodies.push_back(eng);
            FileProcess::NewsBody rus;
            rus.title = QStringLiteral("Обзор рынка %1").arg(step / 5 + 1);
            rus.text = step % 10 == 0 ? QStringLiteral("Курс EUR: %1").arg(eur, 0, 'f', 5) : QString();
            rus.language = QStringLiteral("rus");
            time.newsBodies.push_back(rus);
        }
        times.push_back(time);
    }
}

// Fails only when the file cannot be opened; an empty file succeeds with no rows. Splitting keeps
// empty fields, so columns stay in place, and a line counts as a comment only if '#' is its very
// first character.
bool ReadLines(const QString& path, std::vector<QStringList>& rows)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
            rows.push_back(line.split(QLatin1Char('\t')));
    }
    return true;
}

// Works on the text because a number would lose trailing zeros: "1.2500" gives 4 and "100" gives
// 0.
int Decimals(const QString& value)
{
    const int point = value.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : int(value.size() - point - 1);
}

// Rows are grouped by step, so quotes and news of the same step share one time object and a step
// with news alone still gets its own. On failure the error is set and the news heads may already
// be partly filled, so the caller must not use the outputs.
bool Supplied(const Options& options, FileProcess::HeaderList& list,
    std::vector<FileProcess::TimeObject>& times, QString& error)
{
    std::vector<QStringList> quoteRows;
    std::vector<QStringList> newsRows;
    if (!ReadLines(options.quotes, quoteRows)) {
        error = QStringLiteral("cannot read ") + options.quotes;
        return false;
    }
    if (!options.news.isEmpty() && !ReadLines(options.news, newsRows)) {
        error = QStringLiteral("cannot read ") + options.news;
        return false;
    }
    std::map<qint64, FileProcess::TimeObject> bySteps;
    std::map<QString, int> precision;
    std::vector<QString> order;
    for (const QStringList& row : quoteRows) {
        bool ok = row.size() >= 6;
        const qint64 step = ok ? row[0].toLongLong(&ok) : 0;
        double values[5] = { 0, 0, 0, 0, 0 };
        // The volume is optional: with six columns the loop ends before the fifth value, which
        // stays 0. The first value that doesn't parse ends it with ok false.
        for (int i = 0; ok && i < 5 && 2 + i < row.size(); ++i)
            values[i] = row[2 + i].toDouble(&ok);
        if (!ok) {
            error = QStringLiteral("bad quote line: ") + row.join(QLatin1Char('\t'));
            return false;
        }
        FileProcess::RtBody body;
        body.name = row[1];
        body.candle = { step, values[0], values[1], values[2], values[3], values[4] };
        bySteps[step].time = static_cast<int32_t>(step);
        bySteps[step].rtBodies.push_back(body);
        // This test must come before the lookup below, which inserts the name. It keeps
        // instruments in order of first appearance, which the sorted map would lose.
        if (!precision.count(row[1]))
            order.push_back(row[1]);
        int& digits = precision[row[1]];
        // Only the four prices count, not the volume: 1.25, 1.3, 1.2 and 1.255 give 3 digits.
        for (int i = 2; i < 6; ++i)
            digits = std::max(digits, Decimals(row[i]));
    }
    std::set<QString> languages;
    for (const QStringList& row : newsRows) {
        bool ok = row.size() >= 4;
        const qint64 step = ok ? row[0].toLongLong(&ok) : 0;
        if (!ok) {
            error = QStringLiteral("bad news line: ") + row.join(QLatin1Char('\t'));
            return false;
        }
        FileProcess::NewsBody body;
        body.language = row[1];
        body.flag = row[2].trimmed() == QLatin1String("1");
        body.title = row[3];
        body.text
            = row.size() > 4 ? QString(row[4]).replace(QLatin1String("\\n"), QLatin1String("\n")) : QString();
        bySteps[step].time = static_cast<int32_t>(step);
        bySteps[step].newsBodies.push_back(body);
        if (languages.insert(row[1]).second)
            list.newsHeads.push_back({ row[1] });
    }
    // The heads wait until all rows are read, since a later row can still raise an instrument's
    // precision.
    for (const QString& name : order)
        list.rtHeads.push_back({ name, QStringLiteral("Forex"), name, options.fields, precision[name] });
    // The map iterates by ascending number, so input steps 10 then 2 are written as 2 then 10.
    for (auto& entry : bySteps)
        times.push_back(entry.second);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Options options;
    if (!ParseOptions(app.arguments(), options))
        return Usage("bad arguments");
    FileProcess::MainHeader header;
    header.period = { 'I', 1, 0 };
    FileProcess::HeaderList list;
    std::vector<FileProcess::TimeObject> times;
    if (options.quotes.isEmpty()) {
        Generate(options, list, times);
    } else {
        QString error;
        if (!Supplied(options, list, times, error))
            return Usage(error.toLocal8Bit().constData());
    }
    if (!FileProcess::GameMode(options.out).Write(header, list, times)) {
        std::fprintf(stderr, "gamefilewriter: cannot write %s\n", options.out.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
