// The Qt resources of every loaded module form one tree in the terminal: where two resources
// carry different files at one path, the one registered first hides the other in every module.
// Each plug-in is loaded alone in a child process of this test, which takes the resources the
// plug-in registers as it loads (its own and those of the libraries it links), puts each of them
// in the tree alone and lists its files with a digest of their bytes. The same path with two
// different contents in any two resources fails. The libraries every plug-in links carry the
// same bytes in each.

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QtTest>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* const kListArgument = "--list-resources";

// Every plug-in of the bundle, the message store's page view among them.
const char* const kPlugIns[] = { "libArenaDealing.so", "libArenaModule.so", "libBarStoreModule.so",
    "libChartModule2.so", "libDealDeskModule.so", "libDrawingModule.so", "libLinkModule.so",
    "libMailboxModule.so", "libNewsPanel.so", "libNewsfeedModule.so", "libPositionsModule.so",
    "libQuotesModule.so", "libShellModule.so", "libStudyCalcModule.so", "Web/libZqMessageWeb.so" };

struct Resource
{
    int version;
    const unsigned char* tree;
    const unsigned char* names;
    const unsigned char* data;
};

using Register = bool (*)(int, const unsigned char*, const unsigned char*, const unsigned char*);

// In the child, resources registered are kept here instead of entering the tree, from the
// start, so that the resources of the libraries this test links (the plug-ins link some of
// them too) hide none of a plug-in's.
std::vector<Resource>* g_taken = nullptr;

// The child is known by its command line, which is there before any library registers
// anything.
bool Taking()
{
    static const bool child = [] {
        // Read with the C library: Qt may not be set up yet.
        std::FILE* file = std::fopen("/proc/self/cmdline", "rb");
        if (!file)
            return false;
        std::string line;
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            line.append(buffer, n);
        std::fclose(file);
        return line.find(std::string(kListArgument) + '\0') != std::string::npos;
    }();
    return child;
}

std::vector<Resource>& Taken()
{
    if (!g_taken)
        g_taken = new std::vector<Resource>;
    return *g_taken;
}

Register Next(const char* name)
{
    return reinterpret_cast<Register>(::dlsym(RTLD_NEXT, name));
}

// The child: "<resource> <digest> <path>" for every file of each resource the library registers.
int ListResources(const char* library)
{
    Taken().clear();
    if (!::dlopen(library, RTLD_NOW | RTLD_LOCAL)) {
        std::fprintf(stderr, "%s\n", ::dlerror());
        return 2;
    }
    const Register enter = Next("_Z21qRegisterResourceDataiPKhS0_S0_");
    const Register leave = Next("_Z23qUnregisterResourceDataiPKhS0_S0_");
    if (!enter || !leave)
        return 4;
    for (size_t i = 0; i < Taken().size(); ++i) {
        const Resource& r = Taken()[i];
        enter(r.version, r.tree, r.names, r.data);
        QDirIterator files(QStringLiteral(":/"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return 3;
            const QByteArray digest
                = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
            std::printf("%zu %s %s\n", i, digest.constData(), path.toUtf8().constData());
        }
        leave(r.version, r.tree, r.names, r.data);
    }
    std::fflush(stdout);
    // The plug-in's objects are never used: its global objects are left as they are.
    ::_exit(0);
}

} // namespace

// The plug-ins' calls reach these first: the test exports them (ENABLE_EXPORTS).
__attribute__((visibility("default"))) bool qRegisterResourceData(
    int version, const unsigned char* tree, const unsigned char* names, const unsigned char* data)
{
    if (Taking()) {
        Taken().push_back({ version, tree, names, data });
        return true;
    }
    static const Register next = Next("_Z21qRegisterResourceDataiPKhS0_S0_");
    return next && next(version, tree, names, data);
}

__attribute__((visibility("default"))) bool qUnregisterResourceData(
    int version, const unsigned char* tree, const unsigned char* names, const unsigned char* data)
{
    static const Register next = Next("_Z23qUnregisterResourceDataiPKhS0_S0_");
    return next && next(version, tree, names, data);
}

class tst_ModuleResources : public QObject
{
    Q_OBJECT
private slots:
    void onePathHoldsOneFile()
    {
        // path -> digest -> the plug-ins carrying that content
        QMap<QString, QMap<QByteArray, QStringList>> tree;
        for (const char* plugIn : kPlugIns) {
            const QString library = QStringLiteral(ZQ_PLUGIN_DIR "/") + QLatin1String(plugIn);
            QVERIFY2(QFile::exists(library), qPrintable(library));
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), { QLatin1String(kListArgument), library });
            QVERIFY2(child.waitForFinished(120000), qPrintable(library));
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                qPrintable(
                    library + QLatin1Char(' ') + QString::fromLocal8Bit(child.readAllStandardError())));
            const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
            for (const QByteArray& line : lines) {
                const QList<QByteArray> fields = line.split(' ');
                if (fields.size() != 3)
                    continue;
                const QString owner
                    = QLatin1String(plugIn) + QLatin1Char('#') + QString::fromLatin1(fields[0]);
                QStringList& owners = tree[QString::fromUtf8(fields[2])][fields[1]];
                if (!owners.contains(owner))
                    owners << owner;
            }
        }
        QVERIFY(tree.contains(QStringLiteral(":/FormSettingsTable.qml")));
        QStringList shared;
        for (auto path = tree.cbegin(); path != tree.cend(); ++path) {
            if (path.value().size() < 2)
                continue;
            QStringList contents;
            for (auto content = path.value().cbegin(); content != path.value().cend(); ++content)
                contents << content.value().join(QLatin1Char(','));
            shared << path.key() + QStringLiteral(": ") + contents.join(QStringLiteral(" / "));
        }
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], kListArgument) == 0)
        return ListResources(argv[2]);
    QCoreApplication application(argc, argv);
    tst_ModuleResources test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_moduleresources.moc"
