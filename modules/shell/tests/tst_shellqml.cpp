// qmllint over every QML document of the shell. "ZqComponent" is written out for the linter from
// what the program really registers: the shared documents from their resource and the C++ types'
// enums from their meta objects, so the linter checks the names the documents use.
#include "framework/module/moduleexports.h"
#include "gui/models/fontmodel.h"
#include "gui/quick/qmltypes.h"
#include "modules/shell/login/formauthorization.h"
#include "modules/shell/module/shellmodule.h"
#include "modules/shell/statusbar/qmlstatusbar.h"

#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The library's classes reach their module through GetModule().
ZQ_DECLARE_MODULE(ShellModule)

namespace {

const QString kQmlSource = QStringLiteral(ZQ_SHELL_QML_DIR);

QString QmlLint()
{
    const QString installed = QStringLiteral("/usr/lib/qt6/bin/qmllint");
    if (QFileInfo(installed).isExecutable())
        return installed;
    return QStandardPaths::findExecutable(QStringLiteral("qmllint6"));
}

QString Component(const QMetaObject& meta, const char* name)
{
    QString text
        = QStringLiteral("    Component {\n        name: \"%1\"\n        accessSemantics: \"reference\"\n"
                         "        prototype: \"QObject\"\n        exports: [\"ZqComponent/%2 1.0\"]\n"
                         "        isCreatable: false\n        exportMetaObjectRevisions: [256]\n")
              .arg(QLatin1String(meta.className()), QLatin1String(name));
    for (int e = meta.enumeratorOffset(); e < meta.enumeratorCount(); ++e) {
        const QMetaEnum enumerator = meta.enumerator(e);
        QStringList values;
        for (int k = 0; k < enumerator.keyCount(); ++k)
            values << QStringLiteral("\"%1\"").arg(QLatin1String(enumerator.key(k)));
        text += QStringLiteral(
            "        Enum {\n            name: \"%1\"\n            values: [%2]\n        }\n")
                    .arg(QLatin1String(enumerator.name()), values.join(QStringLiteral(", ")));
    }
    return text + QStringLiteral("    }\n");
}

bool WriteFile(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

// Writes <root>/ZqComponent: the shared documents, their qmldir and the C++ types, whose
// prototype QObject the module finds through QtQml.
bool WriteZqComponent(const QString& root)
{
    Gui::QmlTypes::RegisterComponents();
    const QString folder = root + QStringLiteral("/ZqComponent");
    if (!QDir().mkpath(folder))
        return false;
    QString qmldir = QStringLiteral("module ZqComponent\ntypeinfo zqcomponent.qmltypes\ndepends QtQml\n");
    const QDir resource(QStringLiteral(":/ZqComponent"));
    const QStringList documents = resource.entryList({ QStringLiteral("*.qml") }, QDir::Files);
    if (documents.isEmpty())
        return false;
    for (const QString& document : documents) {
        if (!QFile::copy(resource.filePath(document), folder + QLatin1Char('/') + document))
            return false;
        qmldir += QStringLiteral("%1 1.0 %2\n").arg(QFileInfo(document).completeBaseName(), document);
    }
    const QString types = QStringLiteral("import QtQuick.tooling 1.2\n\nModule {\n")
        + Component(Model::FontModel::staticMetaObject, "FontModel")
        + Component(MainGui::FormAuthorization::staticMetaObject, "FormAuthorization")
        + Component(Gui::QmlStatusBar::staticMetaObject, "StatusBar") + QStringLiteral("}\n");
    return WriteFile(folder + QStringLiteral("/qmldir"), qmldir)
        && WriteFile(folder + QStringLiteral("/zqcomponent.qmltypes"), types);
}

} // namespace

class TestShellQml : public QObject
{
    Q_OBJECT

private slots:
    void lint();
};

void TestShellQml::lint()
{
    const QString qmllint = QmlLint();
    if (qmllint.isEmpty())
        QSKIP("qmllint is not installed (package qt6-declarative-dev-tools)");
    QTemporaryDir imports;
    QVERIFY(imports.isValid());
    QVERIFY(WriteZqComponent(imports.path()));

    const QDir source(kQmlSource);
    QStringList files;
    for (const QString& name : source.entryList({ QStringLiteral("*.qml") }, QDir::Files))
        files << source.filePath(name);
    QVERIFY(!files.isEmpty());

    // The documents read the form's model, fonts and texts as context properties, which the
    // linter cannot see; every other category stays an error.
    QProcess lint;
    lint.setProcessChannelMode(QProcess::MergedChannels);
    lint.start(qmllint,
        QStringList {
            QStringLiteral("--unqualified"), QStringLiteral("disable"), QStringLiteral("-I"), imports.path() }
            + files);
    QVERIFY(lint.waitForFinished(120000));
    const QByteArray output = lint.readAll();
    QVERIFY2(lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0, output.constData());
}

QTEST_GUILESS_MAIN(TestShellQml)
#include "tst_shellqml.moc"
