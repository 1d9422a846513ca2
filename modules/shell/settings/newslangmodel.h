#pragma once

#include "gui/models/zqcomboboxmodel.h"

#include <QStringList>

namespace settings {
class SettingsModel;
}

namespace Model {

// The news feeds the news module can deliver; the choice is the news module's language property.
class NewsLangModel : public ZQComboBoxModel
{
    Q_OBJECT
public:
    NewsLangModel(settings::SettingsModel* model, QObject* parent = nullptr);

    Q_INVOKABLE void SetDefaultCurrentItem(int defaultCurrentItem);
    Q_INVOKABLE int GetDefaultCurrentItem() const { return m_current; }

    // The index of the code; -1 when the code is not in the list.
    int GetIdByCode(const QString& code) const;
    void AppendItemContextMenu(const QString& text, const QString& code);

private:
    void Init();

    settings::SettingsModel* m_model;
    QStringList m_codes;
    int m_current = -1;
};

} // namespace Model
