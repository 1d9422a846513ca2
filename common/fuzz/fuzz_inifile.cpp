// The INI reader over arbitrary file text: every section it can name is enumerated, its
// keys read back through each typed reader, and a write-back copy is edited.
#include "common/fuzz/fuzzinput.h"
#include "common/ini/inifiles.h"

#include <QRegularExpression>
#include <QSet>

#include <cstring>

namespace {

// Collects up to 16 distinct names in file order, then appends "missing", so the list is never
// empty and first() is valid on it.
QList<QByteArray> sectionNames(const QByteArray& text)
{
    QList<QByteArray> names;
    QSet<QByteArray> seen;
    for (const QByteArray& line : text.split('\n')) {
        const int close = line.indexOf(']');
        // "[]" has its bracket at 1 and is passed over; "[ab]" has it at 3 and gives the two
        // characters between.
        if (line.startsWith('[') && close > 1) {
            const QByteArray name = line.mid(1, close - 1);
            // Names are handed on as C strings, which a zero byte would cut short.
            if (!name.contains('\0') && !seen.contains(name) && names.size() < 16) {
                seen.insert(name);
                names.append(name);
            }
        }
    }
    names.append("missing");
    return names;
}

// Walks each section pair by pair and reads every key found again through the typed readers,
// dropping the results.
void readAll(inifiles& ini, const QList<QByteArray>& sections)
{
    char key[64];
    char value[256];
    for (const QByteArray& section : sections) {
        int pairs = 0;
        // The walk continues in the reader's own state and refills `key` and `value` each time; 64
        // pairs per section bound the work on large input.
        for (int found = ini.findFirstSection(section.constData(), key, sizeof key, value, sizeof value);
             found == 1 && !ini.isEndSection() && pairs < 64;
             found = ini.findNextSection(key, sizeof key, value, sizeof value), ++pairs) {
            // Much smaller than `value`, so ReadString also meets values longer than its buffer.
            char copy[16];
            ini.ReadString(section.constData(), key, "", copy, sizeof copy);
            ini.ReadInteger(section.constData(), key, -1);
            ini.ReadDouble(section.constData(), key, -1.0);
            ini.ReadBool(section.constData(), key, false);
            ini.paramIsExist(section.constData(), key);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text = ZqFuzz::bytes(data, size);
    const QList<QByteArray> sections = sectionNames(text);
    {
        // The block ends this reader's life before the second copy is written and opened.
        const QString path = ZqFuzz::writeInput(QStringLiteral("read.cfg"), data, size);
        inifiles ini(path.toLocal8Bit().constData(), false);
        readAll(ini, sections);
    }
    {
        const QString path = ZqFuzz::writeInput(QStringLiteral("edit.cfg"), data, size);
        inifiles ini(path.toLocal8Bit().constData(), true);
        ini.WriteString(sections.first().constData(), "fuzzKey", "value");
        ini.WriteInteger("fuzzSection", "number", 42);
        ini.WriteDouble(sections.first().constData(), "ratio", 0.5);
        // A number just written must read back unchanged; anything else aborts the run.
        if (ini.ReadInteger("fuzzSection", "number", 0) != 42)
            __builtin_trap();
        // Uses the names gathered before the edit, so "fuzzSection" is walked only if the input
        // itself named it.
        readAll(ini, sections);
    }
    return 0;
}
