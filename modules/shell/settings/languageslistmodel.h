#pragma once

#include "api/languagerecords.h"
#include "gui/models/zqcomboboxmodel.h"

#include <vector>

namespace Model {

// The interface languages the core has installed; a change applies when the settings are saved,
// through the main window, which restarts the program in that language.
class LanguagesListModel : public ZQComboBoxModel
{
    Q_OBJECT
public:
    explicit LanguagesListModel(QObject* parent = nullptr);

    Q_INVOKABLE int GetInitialLanguageId() const { return m_initial; }
    Q_INVOKABLE void SetInitialLanguageId(int initialLanguageId) { m_selected = initialLanguageId; }

    void Apply();
    static QString getNamePixmap(const QString& name);

private:
    void Init();

    std::vector<coreLanguageItem> m_languages;
    int m_initial = 0;
    int m_selected = 0;
};

} // namespace Model
