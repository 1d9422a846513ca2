/*
 * Runs the external qmllint on QML documents that import ZqComponent, a module whose C++ types the
 * linter cannot see by itself. Run has WriteZqComponent build that module in a temporary folder:
 * the documents from the Qt resources, a qmldir naming them, and a type description that Component
 * generates from each type's QMetaObject. The folder is then passed as an import path, and the
 * linter's exit status becomes the result.
 */
#include "testsupport/qmllint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace ZqTest {

namespace {

// Describes one type by the members its own class declares: each loop runs from the offset to the
// count, so with offset 5 and count 8 it writes 5, 6 and 7. Inherited members are left to the type
// named as prototype. QML documents see the type under type.name, while the C++ class name only
// identifies the component.
QString Component(const QmlLint::Type& type)
{
    const QMetaObject& meta = *type.meta;
    QString text
        = QStringLiteral("    Component {\n        name: \"%1\"\n        accessSemantics: \"reference\"\n"
                         "        prototype: \"%2\"\n        exports: [\"ZqComponent/%3 1.0\"]\n"
                         "        isCreatable: %4\n        exportMetaObjectRevisions: [256]\n")
              .arg(QLatin1String(meta.className()), QLatin1String(type.prototype), QLatin1String(type.name),
                  type.creatable ? QStringLiteral("true") : QStringLiteral("false"));
    for (int e = meta.enumeratorOffset(); e < meta.enumeratorCount(); ++e) {
        const QMetaEnum enumerator = meta.enumerator(e);
        QStringList values;
        // Only the key names are listed, quoted: keys Left and Right give ["Left", "Right"].
        for (int k = 0; k < enumerator.keyCount(); ++k)
            values << QStringLiteral("\"%1\"").arg(QLatin1String(enumerator.key(k)));
        text += QStringLiteral(
            "        Enum {\n            name: \"%1\"\n            values: [%2]\n        }\n")
                    .arg(QLatin1String(enumerator.name()), values.join(QStringLiteral(", ")));
    }
    // QML reads an enum property as its number.
    for (int p = meta.propertyOffset(); p < meta.propertyCount(); ++p) {
        const QMetaProperty property = meta.property(p);
        text += QStringLiteral("        Property { name: \"%1\"; type: \"%2\" }\n")
                    .arg(QLatin1String(property.name()),
                        property.isEnumType() ? QStringLiteral("int") : QLatin1String(property.typeName()));
    }
    for (int m = meta.methodOffset(); m < meta.methodCount(); ++m) {
        const QMetaMethod method = meta.method(m);
        // Private slots and invokables are left out, so a document that calls one is not told that
        // it exists.
        if (method.access() == QMetaMethod::Private)
            continue;
        QString parameters;
        for (int a = 0; a < method.parameterCount(); ++a)
            parameters += QStringLiteral("            Parameter { name: \"%1\"; type: \"%2\" }\n")
                              .arg(QLatin1String(method.parameterNames().value(a)),
                                  QLatin1String(method.parameterTypeName(a)));
        // Whatever is not a signal, slots included, is written as a Method.
        text += QStringLiteral("        %1 {\n            name: \"%2\"\n%3        }\n")
                    .arg(method.methodType() == QMetaMethod::Signal ? QStringLiteral("Signal")
                                                                    : QStringLiteral("Method"),
                        QLatin1String(method.name()), parameters);
    }
    return text + QStringLiteral("    }\n");
}

bool WriteFile(const QString& path, const QString& text)
{
    QFile file(path);
    // A failed write returns -1, so 0 or more passes, which lets an empty text count as written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

} // namespace

QmlLint::QmlLint(QList<Type> types)
    : m_types(std::move(types))
{
}

QString QmlLint::Program()
{
    // The fixed path wins over the search path. When neither has the linter the result is empty,
    // the process does not start and Run returns false.
    const QString installed = QStringLiteral("/usr/lib/qt6/bin/qmllint");
    if (QFileInfo(installed).isExecutable())
        return installed;
    return QStandardPaths::findExecutable(QStringLiteral("qmllint6"));
}

// Looks in the folder itself, not in its subfolders; the paths are built on `folder`, so a
// relative one stays relative to the working directory.
QStringList QmlLint::Documents(const QString& folder)
{
    const QDir source(folder);
    QStringList files;
    for (const QString& name : source.entryList({ QStringLiteral("*.qml") }, QDir::Files))
        files << source.filePath(name);
    return files;
}

// <root>/ZqComponent: the shared documents, their qmldir and the C++ types.
bool QmlLint::WriteZqComponent(const QString& root) const
{
    const QString folder = root + QStringLiteral("/ZqComponent");
    if (!QDir().mkpath(folder))
        return false;
    // The typeinfo name must match the file written at the end, or the linter does not find the
    // C++ types.
    QString qmldir = QStringLiteral("module ZqComponent\ntypeinfo zqcomponent.qmltypes\ndepends QtQuick\n");
    const QDir resource(QStringLiteral(":/ZqComponent"));
    const QStringList documents = resource.entryList({ QStringLiteral("*.qml") }, QDir::Files);
    // No documents means the resource is not in this program; failing here keeps that apart from
    // lint errors about unknown types.
    if (documents.isEmpty())
        return false;
    for (const QString& document : documents) {
        // QFile::copy does not overwrite, so the root has to be a fresh folder, as Run's is.
        if (!QFile::copy(resource.filePath(document), folder + QLatin1Char('/') + document))
            return false;
        // Button.qml becomes the line "Button 1.0 Button.qml", which makes the type Button
        // available to documents.
        qmldir += QStringLiteral("%1 1.0 %2\n").arg(QFileInfo(document).completeBaseName(), document);
    }
    QString types = QStringLiteral("import QtQuick.tooling 1.2\n\nModule {\n");
    for (const Type& type : m_types)
        types += Component(type);
    types += QStringLiteral("}\n");
    return WriteFile(folder + QStringLiteral("/qmldir"), qmldir)
        && WriteFile(folder + QStringLiteral("/zqcomponent.qmltypes"), types);
}

// `output` must not be null: it is written on success and on failure alike.
bool QmlLint::Run(const QStringList& files, const QStringList& imports, QByteArray* output) const
{
    // Removed with its contents on return. The process is declared later and so destroyed first,
    // which keeps the folder in place as long as the linter may read it.
    QTemporaryDir root;
    if (!root.isValid() || !WriteZqComponent(root.path())) {
        *output = "could not write the ZqComponent module for the linter";
        return false;
    }
    QStringList arguments { QStringLiteral("--unqualified"), QStringLiteral("disable"), QStringLiteral("-I"),
        root.path() };
    for (const QString& folder : imports)
        arguments << QStringLiteral("-I") << folder;
    QProcess lint;
    lint.setProcessChannelMode(QProcess::MergedChannels);
    lint.start(Program(), arguments + files);
    // Waits up to 120000 ms, two minutes. A linter that did not start or is still running gives
    // false, and the exit code is then not consulted; the output holds whatever was printed until
    // then.
    const bool finished = lint.waitForFinished(120000);
    *output = lint.readAll();
    return finished && lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0;
}

} // namespace ZqTest
