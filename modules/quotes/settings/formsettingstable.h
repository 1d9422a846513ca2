#pragma once

#include "gui/qml/baseform.h"

#include <QColor>
#include <QStringList>

namespace Model {
class ZQComboBoxModel;
}

namespace Table {
class SignalizationAboutChangesModel;
}

namespace Gui {

class FormSettingsTableModel;

// The quotes table's appearance and column settings form ("qrc:/FormSettingsTable.qml"): it
// edits working copies and writes them back only on Apply.
class FormSettingsTable : public BaseForm
{
    Q_OBJECT
public:
    FormSettingsTable(FormSettingsTableModel& settings, Table::SignalizationAboutChangesModel& signalization,
        QWidget* parent);
    ~FormSettingsTable() override;

    FormSettingsTableModel& WorkingSettings() { return *m_workingSettings; }
    Table::SignalizationAboutChangesModel& WorkingSignalization() { return *m_workingSignalization; }
    // The system's font families, taken once.
    static const QStringList& FontFamilies();

public slots:
    void ApplyChanges();
    void CloseForm();
    QColor SelectNewColor(QColor color);
    int GetFontIndexByFamily(QString family);
    QString GetFontFamilyByIndex(int index);

private:
    FormSettingsTableModel& m_settings;
    Table::SignalizationAboutChangesModel& m_signalization;
    std::unique_ptr<FormSettingsTableModel> m_workingSettings;
    std::unique_ptr<Table::SignalizationAboutChangesModel> m_workingSignalization;
    Model::ZQComboBoxModel* m_fonts = nullptr;
    Model::ZQComboBoxModel* m_kinds = nullptr;
};

} // namespace Gui
