/*
 * Lists the news feeds and turns a chosen row into a code for the settings model. m_codes and the
 * rows grow together in AppendItemContextMenu, so a row's id is the index of its code. Init makes
 * the stored code's row current, and SetDefaultCurrentItem writes a new choice to the settings
 * model at once.
 */
#include "modules/shell/settings/newslangmodel.h"

#include "framework/log/loghelper.h"
#include "framework/module/cmodule.h"
#include "modules/shell/settings/settingsmodel.h"

namespace Model {

NewsLangModel::NewsLangModel(settings::SettingsModel* model, QObject* parent)
    : ZQComboBoxModel(parent)
    , m_model(model)
{
    Init();
}

void NewsLangModel::Init()
{
    m_codes.clear();
    CModule* module = GetModule();
    // This entry has to stay first: an unknown stored code falls back to index 0.
    AppendItemContextMenu(
        module ? module->tr("ma0550") : QStringLiteral("ma0550"), QStringLiteral("default"));
    AppendItemContextMenu(QStringLiteral("Dow Jones (English)"), QStringLiteral("eng"));
    AppendItemContextMenu(QStringLiteral("Dow Jones (Russian)"), QStringLiteral("rus"));
    AppendItemContextMenu(QStringLiteral("Dow Jones (Russian+English)"), QStringLiteral("rus_eng"));
    AppendItemContextMenu(QStringLiteral("Dow Jones (Chinese simplified)"), QStringLiteral("cn_simp"));
    AppendItemContextMenu(QStringLiteral("Dow Jones (Chinese traditional)"), QStringLiteral("cn_trad"));
    AppendItemContextMenu(QStringLiteral("Dow Jones (Portuguese)"), QStringLiteral("pt"));
    AppendItemContextMenu(QStringLiteral("Dow Jones (Portuguese+English)"), QStringLiteral("eng_pt"));
    const QString stored = m_model ? m_model->getNewsLanguage() : QStringLiteral("default");
    m_current = GetIdByCode(stored);
    // A code of a feed that is gone shows the default feed rather than keeping the window shut.
    if (m_current < 0) {
        LogHelper::ShowLogInfo(LogTypeInfo, LogLevel3,
            QStringLiteral("Incorrect code of news language. The default language is shown."));
        // Only the shown row changes; the stored code stays until a row is chosen.
        m_current = 0;
    }
}

int NewsLangModel::GetIdByCode(const QString& code) const
{
    return int(m_codes.indexOf(code));
}

void NewsLangModel::AppendItemContextMenu(const QString& text, const QString& code)
{
    // The code goes in before the id is worked out, so the first row gets 0 and the second 1.
    m_codes.append(code);
    AddItem(m_codes.size() - 1, text, QString());
}

void NewsLangModel::SetDefaultCurrentItem(int defaultCurrentItem)
{
    // An index outside the list, such as -1, leaves both the current row and the setting as they
    // were.
    if (defaultCurrentItem < 0 || defaultCurrentItem >= m_codes.size())
        return;
    m_current = defaultCurrentItem;
    if (m_model)
        m_model->setNewsLanguage(m_codes.at(defaultCurrentItem));
}

} // namespace Model
