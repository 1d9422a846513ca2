/*
 * Stores nodes as fixed-size binary records and rebuilds them. Write puts a header with the node
 * count first, then for each node its record and period entries, and hands the finished buffer to
 * one save call. Read walks the same layout and follows the counts only as far as complete records
 * are there. Both directions share the offsets below, so changing one makes existing files
 * misread. Only name, side, precision and periods survive the round trip; text, alias and state do
 * not.
 */
#include "modules/transport/registry/nodecachefile.h"
#include "common/files/savefile.h"
#include "modules/transport/context/linkmodulestate.h"

#include "modules/transport/registry/nodelist.h"

#include <QFile>
#include <QtEndian>
#include <cstring>

namespace {

const char kHeaderTag[] = "listNode";
const char kNodeTag[] = "nodeGravo";
// The fields follow each other without gaps: 12 + 255 = 267, 267 + 255 = 522, and the 8-byte
// precision ends at 530, where the count starts. The header fills in only its tag and count.
constexpr int kNameAt = 12;
constexpr int kSideAt = 267;
constexpr int kTextField = 255;
constexpr int kPrecisionAt = 522;
constexpr int kCountAt = 530;

// The terminating zero is compared too, so a longer tag that merely starts the same is refused.
bool hasTag(const QByteArray& record, const char* tag)
{
    const size_t n = std::strlen(tag) + 1;
    return record.size() >= static_cast<int>(n) && std::memcmp(record.constData(), tag, n) == 0;
}

int32_t readInt32(const char* at)
{
    return qFromLittleEndian<qint32>(at);
}

// A field without a zero yields size - 1 characters, 254 of 255, so the search and the copy stay
// inside the field.
std::string readText(const char* at, int size)
{
    const void* end = std::memchr(at, 0, static_cast<size_t>(size));
    const size_t n
        = end ? static_cast<size_t>(static_cast<const char*>(end) - at) : static_cast<size_t>(size - 1);
    return std::string(at, n);
}

// Cuts the text to size - 1 bytes and writes no terminator; the zero-filled buffer from record()
// supplies it.
void writeText(char* at, int size, const std::string& text)
{
    const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(at, text.data(), n);
}

QByteArray record(const char* tag, int32_t count)
{
    QByteArray out(NodeCacheFile::RecordSize, '\0');
    std::memcpy(out.data(), tag, std::strlen(tag));
    qToLittleEndian<qint32>(count, out.data() + kCountAt);
    return out;
}

} // namespace

std::vector<std::unique_ptr<nodeList>> NodeCacheFile::Read(const QString& path)
{
    std::vector<std::unique_ptr<nodeList>> nodes;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nodes;
    const QByteArray header = file.read(RecordSize);
    if (header.size() != RecordSize || !hasTag(header, kHeaderTag))
        return nodes;
    const int32_t count = readInt32(header.constData() + kCountAt);
    try {
        for (int32_t n = 0; n < count; ++n) {
            const QByteArray rec = file.read(RecordSize);
            if (rec.size() != RecordSize)
                break;
            if (!hasTag(rec, kNodeTag)) {
                // A record with a wrong tag stays an empty node, which is not kept.
                nodes.emplace_back(new nodeList("", "", "", 4, NodeNotConfirmed));
                continue;
            }
            const char* p = rec.constData();
            double precision;
            quint64 bits = qFromLittleEndian<quint64>(p + kPrecisionAt);
            std::memcpy(&precision, &bits, sizeof precision);
            // The range test must precede the cast, because converting a double that does not fit
            // an int is undefined. NaN fails both comparisons and also gives 4.
            const int digits = (precision > -1e9 && precision < 1e9) ? static_cast<int>(precision) : 4;
            std::unique_ptr<nodeList> node(new nodeList(readText(p + kNameAt, kTextField).c_str(),
                readText(p + kSideAt, kTextField).c_str(), "", digits, NodeNotConfirmed));
            const int32_t periods = readInt32(p + kCountAt);
            bool complete = true;
            for (int32_t i = 0; i < periods; ++i) {
                const QByteArray entry = file.read(PeriodSize);
                if (entry.size() != PeriodSize) {
                    complete = false;
                    break;
                }
                deepHist period;
                period.period = time_period(
                    entry[0], readInt32(entry.constData() + 1), readInt32(entry.constData() + 5));
                node->periods().insDeppForControl(period);
            }
            nodes.push_back(std::move(node));
            if (!complete)
                break;
        }
    } catch (...) {
        // The vector lives outside the try block, so nodes read before the exception are still
        // returned.
        LinkModuleState::Log(1, 5, QStringLiteral("listNodes::readFromFile"));
    }
    return nodes;
}

bool NodeCacheFile::Write(const QString& path, const std::vector<const nodeList*>& nodes)
{
    QByteArray out = record(kHeaderTag, static_cast<int32_t>(nodes.size()));
    for (const nodeList* node : nodes) {
        // Read consumes exactly this many period entries before it expects the next record, so the
        // count must match the loop below.
        QByteArray rec = record(kNodeTag, node->getCountDeepHist());
        writeText(rec.data() + kNameAt, kTextField, node->name());
        writeText(rec.data() + kSideAt, kTextField, node->side());
        const double precision = node->precision();
        quint64 bits;
        std::memcpy(&bits, &precision, sizeof bits);
        qToLittleEndian<quint64>(bits, rec.data() + kPrecisionAt);
        out += rec;
        for (int i = 0; i < node->getCountDeepHist(); ++i) {
            const time_period period = node->getDeepHist(i).period;
            char entry[PeriodSize];
            entry[0] = period.kind();
            qToLittleEndian<qint32>(period.count(), entry + 1);
            qToLittleEndian<qint32>(period.start(), entry + 5);
            out.append(entry, PeriodSize);
        }
    }
    return Common::SaveFile(path, out);
}
