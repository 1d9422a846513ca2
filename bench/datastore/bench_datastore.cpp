// Writes a million bars into a bar history file and reads them back, in one piece and in
// ranges, beside plain stdio doing the same transfers of the same bytes.
// The output ends with one "ratio <figure> <project/anchor> goal <op><value>" line a figure.

#include "bench/benchmedian.h"
#include "modules/datastore/file/csymbol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kBars = 1000000;
constexpr int kChunk = 1000;
constexpr int kRange = 10000;

std::vector<coreCalcDpa> makeBars()
{
    std::vector<coreCalcDpa> bars(kBars);
    for (int i = 0; i < kBars; ++i)
        bars[size_t(i)] = { int64_t(60) * (i + 1), 1.0 + i * 1e-6, 1.1, 0.9, 1.05, double(i % 100) };
    return bars;
}

std::unique_ptr<CSymbol> series(const QString& folder)
{
    QFile::remove(folder + QStringLiteral("/EURUSD_I1_EURUSD.cjd"));
    auto s = std::make_unique<CSymbol>(true, QStringLiteral("EURUSD"), SYMBOL_PERIOD { 'I', 1, 0 },
        QStringLiteral("EURUSD"), QByteArray("EURUSD"), QStringLiteral("QUORVEL"));
    s->Create(folder);
    s->Open();
    return s;
}

bool sameBars(const std::vector<coreCalcDpa>& a, const std::vector<coreCalcDpa>& b, size_t count)
{
    if (a.size() < count || b.size() < count)
        return false;
    for (size_t i = 0; i < count; ++i) {
        if (a[i].time != b[i].time || std::memcmp(&a[i].open, &b[i].open, 5 * sizeof(double)) != 0)
            return false;
    }
    return true;
}

} // namespace

int main()
{
    using namespace BenchMedian;
    // In memory where the system has such a folder: the figures compare the work of the writers
    // and readers, not the disk's write-back.
    const QString shm = QStringLiteral("/dev/shm");
    QTemporaryDir dir(QFileInfo(shm).isDir() && QFileInfo(shm).isWritable()
            ? shm + QStringLiteral("/bench_datastore-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/bench_datastore-XXXXXX"));
    std::printf("files in %s\n", qPrintable(dir.path()));
    const std::vector<coreCalcDpa> bars = makeBars();
    const QByteArray plainPath = QFile::encodeName(dir.filePath(QStringLiteral("plain.bin")));
    std::vector<Figure> figures;
    bool ok = true;

    // The bytes a plain writer puts down: the stored form of the same bars.
    std::vector<unsigned char> bytes(size_t(kBars) * 48);
    QByteArray fileBytes;
    {
        auto s = series(dir.path());
        s->InsertData(kBars, bars.data());
        s->Close();
        QFile f(s->GetFile()->GetPath());
        ok = f.open(QIODevice::ReadOnly) && ok;
        fileBytes = f.readAll();
        ok = fileBytes.size() == 1302 + 48 * kBars && ok;
        std::memcpy(bytes.data(), fileBytes.constData() + 1302,
            std::min<size_t>(bytes.size(), fileBytes.size() - 1302));
    }

    std::unique_ptr<CSymbol> target;
    FILE* plain = nullptr;
    auto openPlain = [&] {
        if (plain)
            std::fclose(plain);
        plain = std::fopen(plainPath.constData(), "wb");
    };

    // Each figure's project and anchor runs alternate, so that the machine's load moving during
    // the program weighs on both alike.
    const auto [insertProject, insertAnchor] = medians([&] { target = series(dir.path()); },
        [&] { target->InsertData(kBars, bars.data()); }, openPlain,
        [&] {
            std::fwrite(bytes.data(), 1, bytes.size(), plain);
            std::fflush(plain);
        });
    figures.push_back({ "write-one-insert",
        compare("write: one insert", insertProject, insertAnchor, kBars, "bar"), "<=1.5" });

    const auto [appendProject, appendAnchor] = medians([&] { target = series(dir.path()); },
        [&] {
            for (int i = 0; i < kBars; i += kChunk)
                target->InsertData(kChunk, bars.data() + i);
        },
        openPlain,
        [&] {
            for (int i = 0; i < kBars; i += kChunk) {
                std::fwrite(bytes.data() + size_t(i) * 48, 48, kChunk, plain);
                std::fflush(plain);
            }
        });
    figures.push_back({ "write-1000-bar-appends",
        compare("write: 1,000-bar appends", appendProject, appendAnchor, kBars, "bar"), "<=1.5" });
    std::fclose(plain);
    plain = nullptr;

    // The appended file is the one read back: it must equal the single insert's file.
    target->Close();
    {
        QFile f(target->GetFile()->GetPath());
        ok = f.open(QIODevice::ReadOnly) && f.readAll() == fileBytes && ok;
    }
    target->Open();

    std::vector<coreCalcDpa> back(kBars);
    int32_t readCount = 0;
    int32_t plainCount = 0;
    const QByteArray path = QFile::encodeName(target->GetFile()->GetPath());
    FILE* in = std::fopen(path.constData(), "rb");
    const auto [readProject, readAnchor] = medians(
        [&] {
            GET_SYMBOL_DATA_REQUEST all
                = { nullptr, DataStoreReadFirst, 0, 0, kBars, back.data(), nullptr, 0, kBars };
            target->GetData(all);
            readCount = all.count;
        },
        [&] {
            fseeko(in, 1302, SEEK_SET);
            plainCount = int32_t(std::fread(bytes.data(), 48, kBars, in));
        });
    ok = readCount == kBars && sameBars(back, bars, kBars) && ok;
    ok = plainCount == kBars && ok;
    figures.push_back(
        { "read-all", compare("read: every bar", readProject, readAnchor, kBars, "bar"), "<=1.2" });

    std::vector<coreCalcDpa> range(kRange + 1);
    std::vector<unsigned char> rangeBytes(size_t(kRange + 1) * 48);
    int64_t read = 0;
    int64_t plainRead = 0;
    const auto [rangeProject, rangeAnchor] = medians(
        [&] {
            read = 0;
            for (int i = 0; i < kBars; i += kRange) {
                GET_SYMBOL_DATA_REQUEST request = { nullptr, DataStoreReadRange, int64_t(60) * (i + 1),
                    int64_t(60) * (i + 1 + kRange), 0, range.data(), nullptr, 0, kRange + 1 };
                target->GetData(request);
                read += request.count;
            }
        },
        [&] {
            plainRead = 0;
            for (int i = 0; i < kBars; i += kRange) {
                fseeko(in, 1302 + int64_t(48) * (i > 0 ? i - 1 : 0), SEEK_SET);
                plainRead += int64_t(std::fread(rangeBytes.data(), 48, kRange + (i > 0 ? 1 : 0), in));
            }
        });
    // Each range holds the bar before its start as well.
    ok = read == kBars / kRange * (kRange + 1) - 1 && plainRead == read && ok;
    std::fclose(in);
    figures.push_back({ "read-10000-bar-ranges",
        compare("read: 10,000-bar ranges", rangeProject, rangeAnchor, kBars, "bar"), "<=1.5" });

    std::printf("bars read back equal to those written: %s\n", ok ? "yes" : "NO");
    printRatios(figures);
    return ok ? 0 : 1;
}
