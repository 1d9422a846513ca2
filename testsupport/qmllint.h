#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct QMetaObject;

namespace ZqTest {

// qmllint over a module's QML documents. "ZqComponent" is written out for the linter from what
// the program registers: the shared documents from their resource and the C++ types from their
// meta objects (enums, properties, public methods and signals), so the linter checks the names
// the documents use. The caller registers the shared documents first.
class QmlLint
{
public:
    struct Type
    {
        const QMetaObject* meta;
        const char* name;
        const char* prototype;
        bool creatable;
    };

    explicit QmlLint(QList<Type> types);

    // The installed linter, or empty when it is not installed.
    static QString Program();
    // Every "*.qml" document of a folder.
    static QStringList Documents(const QString& folder);

    // Lints the files with the written "ZqComponent" and the extra import folders. Context
    // properties are invisible to the linter; every other category stays an error. False, with
    // the linter's output, when it finds anything or cannot run.
    bool Run(const QStringList& files, const QStringList& imports, QByteArray* output) const;

private:
    bool WriteZqComponent(const QString& root) const;

    QList<Type> m_types;
};

} // namespace ZqTest
