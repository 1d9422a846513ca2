/*
 * Carries one module's texts as read-only Qt properties, which lets QML bind to them by name
 * through a plain QObject pointer.
 */
#pragma once

#include <QObject>
#include <QString>

namespace Gui {

// One row of the About box's module table.
class ItemModuleInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString build READ build CONSTANT)
    Q_PROPERTY(QString coreVersion READ coreVersion CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
public:
    // The five texts share one type, so a swapped pair still compiles: keep the order at the call.
    // Without a parent the creator has to delete the row.
    ItemModuleInformation(const QString& name, const QString& version, const QString& build,
        const QString& coreVersion, const QString& description, QObject* parent = nullptr);

    QString name() const { return m_name; }
    QString version() const { return m_version; }
    QString build() const { return m_build; }
    QString coreVersion() const { return m_coreVersion; }
    QString description() const { return m_description; }

private:
    QString m_name;
    QString m_version;
    QString m_build;
    QString m_coreVersion;
    QString m_description;
};

} // namespace Gui
