// The instrument cache file "trNode.dat" over arbitrary file bytes. Whatever the reader takes
// from a file must survive a write and a second read unchanged, and the registry built on the
// file must write back a file that builds the same registry.
#include "common/fuzz/fuzzinput.h"
#include "modules/transport/context/linkmodulestate.h"
#include "modules/transport/registry/listnodes.h"
#include "modules/transport/registry/nodecachefile.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// Flattens a node list to one string, so two reads compare with a single test. The zero bytes keep
// name and side apart: "AB" with "C" never reads the same as "A" with "BC".
std::string nodesDigest(const std::vector<std::unique_ptr<nodeList>>& nodes)
{
    std::string out;
    for (const std::unique_ptr<nodeList>& node : nodes) {
        out += node->name() + '\0' + node->side() + '\0' + std::to_string(node->precision()) + ':';
        for (int i = 0; i < node->getCountDeepHist(); ++i) {
            const time_period period = node->getDeepHist(i).period;
            out += period.kind() + std::to_string(period.count()) + ',' + std::to_string(period.start())
                + ' ';
        }
        out += '\n';
    }
    return out;
}

// Borrowed pointers for Write: they stay valid only while the vector that owns the nodes is alive.
std::vector<const nodeList*> pointers(const std::vector<std::unique_ptr<nodeList>>& nodes)
{
    std::vector<const nodeList*> out;
    for (const std::unique_ptr<nodeList>& node : nodes)
        out.push_back(node.get());
    return out;
}

std::string registryDigest(listNodes& registry)
{
    // One entry more than the registry counts, so data() points at a real record even when the
    // registry is empty.
    std::vector<coreNameInstrument> names(static_cast<size_t>(registry.getCount()) + 1);
    zqtrListInstrument list { static_cast<int32_t>(names.size()), names.data() };
    registry.GetListInstrument(&list);
    // The registry's own count and the count left in the list after the call both go in, so a
    // change in either one shows.
    std::string out = std::to_string(registry.getCount()) + ' ' + std::to_string(list.count) + '\n';
    for (int i = 0; i < list.count; ++i)
        out += std::to_string(registry.getCountInterval(&names[static_cast<size_t>(i)])) + ' ';
    return out + registry.ShowSubscribeInfo().toStdString();
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

LinkModuleState& moduleState()
{
    // Static because QCoreApplication keeps a reference to argc and uses argv for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "fuzzer";
    static char* argv[] = { name, nullptr };
    static QCoreApplication application(argc, argv);
    static LinkModuleState state;
    state.SetCacheFolder(ZqFuzz::tempFolder());
    LinkModuleState::SetInstance(&state);
    return state;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    moduleState();
    const QString path = ZqFuzz::writeInput(QStringLiteral("trNode.dat"), data, size);
    const QString copy = ZqFuzz::tempFolder() + QStringLiteral("/copy.dat");

    const std::vector<std::unique_ptr<nodeList>> read = NodeCacheFile::Read(path);
    if (!NodeCacheFile::Write(copy, pointers(read)))
        __builtin_trap();
    // Taken before the second Write below replaces the copy.
    const QByteArray written = contents(copy);
    const std::vector<std::unique_ptr<nodeList>> again = NodeCacheFile::Read(copy);
    if (nodesDigest(again) != nodesDigest(read))
        __builtin_trap();
    // Comparing bytes also catches a difference in fields that nodesDigest leaves out.
    if (!NodeCacheFile::Write(copy, pointers(again)) || contents(copy) != written)
        __builtin_trap();

    // The registry keeps the middle-side nodes; once the server has listed them all they are
    // written back and read the same way.
    std::string first;
    {
        // The inner block destroys the registry before the file is read below, so anything it
        // writes up to and including its destructor is already there. The digest is taken before
        // setTypeForAll, as it is for the second registry, so both describe the state just after
        // loading.
        listNodes registry("trNode.dat");
        first = registryDigest(registry);
        registry.setTypeForAll(NodeListed);
    }
    const QByteArray saved = contents(path);
    {
        listNodes registry("trNode.dat");
        if (registryDigest(registry) != first)
            __builtin_trap();
        registry.setTypeForAll(NodeListed);
    }
    // With nothing saved there is nothing to compare; otherwise the second registry must leave the
    // same bytes as the first.
    if (!saved.isEmpty() && contents(path) != saved)
        __builtin_trap();
    return 0;
}
