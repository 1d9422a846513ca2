/*
 * Fills a combo box with the languages the core reports and passes a changed choice to the main
 * window. Init asks for the count, then for the records, and gives each row its index in
 * m_languages as id. The selection starts equal to the initial one, and Apply acts only when the
 * two differ.
 */
#include "modules/shell/settings/languageslistmodel.h"

#include "api/languagemessages.h"
#include "modules/shell/context/shellcontext.h"
#include "modules/shell/gui/mainwindow.h"

#include <cstring>

namespace Model {

LanguagesListModel::LanguagesListModel(QObject* parent)
    : ZQComboBoxModel(parent)
{
    Init();
}

void LanguagesListModel::Init()
{
    CModule* module = GetModule();
    if (!module || !module->GetSendFunction())
        return;
    int32_t count = 0;
    module->GetSendFunction()(
        module->GetCoreHandle(), CORE_GET_COUNT_LANGUAGES, reinterpret_cast<ZQ_WPARAM>(&count), 0);
    if (count <= 0)
        return;
    m_languages.resize(size_t(count));
    std::memset(static_cast<void*>(m_languages.data()), 0, m_languages.size() * sizeof(coreLanguageItem));
    coreLanguageList list { count, m_languages.data() };
    module->GetSendFunction()(
        module->GetCoreHandle(), CORE_GET_LIST_LANGUAGES, reinterpret_cast<ZQ_WPARAM>(&list), 0);
    for (size_t j = 0; j < m_languages.size(); ++j) {
        const coreLanguageItem& item = m_languages[j];
        // The field's size caps the length, so a name without a terminator is not read past its
        // end.
        const QString name = QString::fromLatin1(item.name, int(strnlen(item.name, sizeof item.name)));
        char16_t display[256] = {};
        std::memcpy(display, item.displayName, sizeof item.displayName);
        AddItem(int(j), QString::fromUtf16(display), getNamePixmap(name));
        // Row 0 is the fallback until an active record turns up: with row 2 active, both values go
        // from 0 to 2.
        if (item.active == 1 || j == 0)
            m_initial = m_selected = int(j);
    }
}

QString LanguagesListModel::getNamePixmap(const QString& name)
{
    // Names are compared exactly, in the spelling given here; a name that matches none gets an
    // empty path.
    if (name == QLatin1String("Chinese (Simplified)"))
        return QStringLiteral(":/chineseFlag.png");
    if (name == QLatin1String("Spanish"))
        return QStringLiteral(":/spanishFlag.png");
    if (name == QLatin1String("Portugues"))
        return QStringLiteral(":/portoFlag.png");
    if (name == QLatin1String("Russian"))
        return QStringLiteral(":/rusFlag.png");
    if (name == QLatin1String("English"))
        return QStringLiteral(":/engFlag.png");
    return QString();
}

void LanguagesListModel::Apply()
{
    ShellContext* shell = ShellContext::Instance();
    Gui::MainWindow* window = shell ? shell->GetMainWindow() : nullptr;
    // SetInitialLanguageId accepts any number, so the range is checked here before the value
    // serves as an index.
    if (m_selected == m_initial || !window || m_selected < 0 || m_selected >= int(m_languages.size()))
        return;
    window->ChangeLanguage(m_languages[size_t(m_selected)]);
}

} // namespace Model
