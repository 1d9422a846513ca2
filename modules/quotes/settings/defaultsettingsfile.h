#pragma once

#include <QString>

namespace Gui {
class FormSettingsTableModel;
}

namespace Table {

class SignalizationAboutChangesModel;

// The quotes tables' defaults, "defaultSettings.xml" in the configuration folder: the look,
// then the column choices, under the root "QuoteVantorTable".
class DefaultSettingsFile
{
public:
    static QString Path();
    // False when the file cannot be opened; a written file holds only the current settings.
    static bool Save(
        const Gui::FormSettingsTableModel& settings, const SignalizationAboutChangesModel& columns);
    // False, changing nothing, when there is no such file.
    static bool Load(Gui::FormSettingsTableModel& settings, SignalizationAboutChangesModel& columns);
};

} // namespace Table
