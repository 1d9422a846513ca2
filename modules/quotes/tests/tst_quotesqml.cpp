// qmllint over the quotes table's QML documents. "ZqComponent" is written out for the linter from
// what the program registers: the shared documents from their resource and the C++ types from
// their meta objects, so the linter checks the names the documents use.
#include "gui/combo/qmlcombobox.h"
#include "gui/models/fontmodel.h"
#include "gui/quick/qmltypes.h"
#include "gui/validators/int.h"

#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString QmlLint()
{
    const QString installed = QStringLiteral("/usr/lib/qt6/bin/qmllint");
    if (QFileInfo(installed).isExecutable())
        return installed;
    return QStandardPaths::findExecutable(QStringLiteral("qmllint6"));
}

// A type's own enums, properties and signals, as the linter reads them.
QString Component(const QMetaObject& meta, const char* name, const char* prototype, bool creatable)
{
    QString text
        = QStringLiteral("    Component {\n        name: \"%1\"\n        accessSemantics: \"reference\"\n"
                         "        prototype: \"%2\"\n        exports: [\"ZqComponent/%3 1.0\"]\n"
                         "        isCreatable: %4\n        exportMetaObjectRevisions: [256]\n")
              .arg(QLatin1String(meta.className()), QLatin1String(prototype), QLatin1String(name),
                  creatable ? QStringLiteral("true") : QStringLiteral("false"));
    for (int e = meta.enumeratorOffset(); e < meta.enumeratorCount(); ++e) {
        const QMetaEnum enumerator = meta.enumerator(e);
        QStringList values;
        for (int k = 0; k < enumerator.keyCount(); ++k)
            values << QStringLiteral("\"%1\"").arg(QLatin1String(enumerator.key(k)));
        text += QStringLiteral(
            "        Enum {\n            name: \"%1\"\n            values: [%2]\n        }\n")
                    .arg(QLatin1String(enumerator.name()), values.join(QStringLiteral(", ")));
    }
    for (int p = meta.propertyOffset(); p < meta.propertyCount(); ++p) {
        const QMetaProperty property = meta.property(p);
        text += QStringLiteral("        Property { name: \"%1\"; type: \"%2\" }\n")
                    .arg(QLatin1String(property.name()), QLatin1String(property.typeName()));
    }
    for (int m = meta.methodOffset(); m < meta.methodCount(); ++m) {
        const QMetaMethod method = meta.method(m);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        text += QStringLiteral("        Signal {\n            name: \"%1\"\n")
                    .arg(QLatin1String(method.name()));
        const QList<QByteArray> names = method.parameterNames();
        const QList<QByteArray> types = method.parameterTypes();
        for (int i = 0; i < types.size(); ++i)
            text += QStringLiteral("            Parameter { name: \"%1\"; type: \"%2\" }\n")
                        .arg(QLatin1String(names.value(i)), QLatin1String(types[i]));
        text += QStringLiteral("        }\n");
    }
    return text + QStringLiteral("    }\n");
}

bool WriteFile(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

bool WriteZqComponent(const QString& root)
{
    Gui::QmlTypes::RegisterComponents();
    const QString folder = root + QStringLiteral("/ZqComponent");
    if (!QDir().mkpath(folder))
        return false;
    QString qmldir = QStringLiteral("module ZqComponent\ntypeinfo zqcomponent.qmltypes\ndepends QtQuick\n");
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
        + Component(Model::FontModel::staticMetaObject, "FontModel", "QObject", false)
        + Component(Gui::QmlBaseComboBox::staticMetaObject, "QmlBaseComboBox", "QQuickPaintedItem", false)
        + Component(Gui::QmlComboBox::staticMetaObject, "QmlComboBox", "Gui::QmlBaseComboBox", true)
        + Component(Validator::Int::staticMetaObject, "QmlIntValidator", "QIntValidator", true)
        + QStringLiteral("}\n");
    return WriteFile(folder + QStringLiteral("/qmldir"), qmldir)
        && WriteFile(folder + QStringLiteral("/zqcomponent.qmltypes"), types);
}

} // namespace

class tst_QuotesQml : public QObject
{
    Q_OBJECT
private slots:
    void lint()
    {
        const QString qmllint = QmlLint();
        if (qmllint.isEmpty())
            QSKIP("qmllint is not installed (package qt6-declarative-dev-tools)");
        QTemporaryDir imports;
        QVERIFY(imports.isValid());
        QVERIFY(WriteZqComponent(imports.path()));
        const QDir source(QStringLiteral(ZQ_QUOTES_QML_DIR));
        QStringList files;
        for (const QString& name : source.entryList({ QStringLiteral("*.qml") }, QDir::Files))
            files << source.filePath(name);
        QVERIFY(files.contains(source.filePath(QStringLiteral("FormSettingsTable.qml"))));
        // The documents read the form's objects as context properties, which the linter cannot
        // see; every other category stays an error.
        QProcess lint;
        lint.setProcessChannelMode(QProcess::MergedChannels);
        lint.start(qmllint,
            QStringList { QStringLiteral("--unqualified"), QStringLiteral("disable"), QStringLiteral("-I"),
                imports.path(), QStringLiteral("-I"), source.path() }
                + files);
        QVERIFY(lint.waitForFinished(120000));
        const QByteArray output = lint.readAll();
        QVERIFY2(lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0, output.constData());
    }
};

QTEST_GUILESS_MAIN(tst_QuotesQml)
#include "tst_quotesqml.moc"
