/*
 * Runs the settings form on private copies of two models. The constructor copies the caller's
 * models in, publishes the copies and the combo lists to the QML context and loads the document
 * last. ApplyChanges copies back and then emits Accept, while CloseForm emits Reject and leaves
 * the caller's models as they were. The caller's models are held by reference and must outlive the
 * form.
 */
#include "modules/quotes/settings/formsettingstable.h"

#include "framework/module/cmodule.h"
#include "gui/combo/qmlcombobox.h"
#include "gui/models/getfontfromfontmodel.h"
#include "gui/models/zqcomboboxmodel.h"
#include "gui/quick/qmltypes.h"
#include "modules/quotes/settings/formsettingstablemodel.h"
#include "modules/quotes/settings/signalizationaboutchangesmodel.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QQmlContext>

namespace Gui {

namespace {
struct Kind
{
    int id;
    const char* key;
};
constexpr Kind kKinds[] = { { 0, "ta0097" }, { 1, "ta0098" }, { 2, "ta0099" }, { 3, "ta0100" } };

QString Text(const char* key)
{
    CModule* module = GetModule();
    // Without a module the key itself is shown, such as "ta0097".
    return module ? module->tr(key) : QString::fromLatin1(key);
}
} // namespace

const QStringList& FormSettingsTable::FontFamilies()
{
    // Taken at first use: the font database needs the application object.
    static const QStringList families = QFontDatabase::families();
    return families;
}

FormSettingsTable::FormSettingsTable(
    FormSettingsTableModel& settings, Table::SignalizationAboutChangesModel& signalization, QWidget* parent)
    : BaseForm(parent)
    , m_settings(settings)
    , m_signalization(signalization)
    , m_workingSettings(std::make_unique<FormSettingsTableModel>())
    , m_workingSignalization(std::make_unique<Table::SignalizationAboutChangesModel>())
{
    QmlTypes::RegisterComponents();
    QmlTypes::RegisterValidators();
    QmlTypes::Register<QmlComboBox>("ZqComponent", 1, 0, "QmlComboBox");
    m_fonts = new Model::ZQComboBoxModel(this);
    const QStringList& families = FontFamilies();
    // Each item's id is the family's place in FontFamilies, the same index the two lookup slots
    // use.
    for (int i = 0; i < families.size(); ++i)
        m_fonts->AddItem(i, families[i], QString());
    m_workingSettings->CopyFrom(m_settings);
    m_workingSignalization->CopyFrom(m_signalization);
    Context()->setContextProperty(QStringLiteral("settings"), m_workingSettings.get());
    Context()->setContextProperty(QStringLiteral("signalizationModel"), m_workingSignalization.get());
    m_kinds = new Model::ZQComboBoxModel(this);
    for (const Kind& kind : kKinds)
        m_kinds->AddItem(kind.id, Text(kind.key), QString());
    Context()->setContextProperty(QStringLiteral("comboBoxSignalingModel"), m_kinds);
    Context()->setContextProperty(QStringLiteral("comboBoxSystemFontsModel"), m_fonts);
    // This comes after the registrations and context properties: the document needs its types when
    // it loads, and names not yet set would be undefined in its bindings.
    Init(QStringLiteral("qrc:/FormSettingsTable.qml"), QStringLiteral("formSettingsTable"));
}

// The document goes before the working copies it is bound to.
FormSettingsTable::~FormSettingsTable()
{
    // Members are destroyed before the base class, so a document left to the base would outlive
    // both copies.
    setSource(QUrl());
}

void FormSettingsTable::ApplyChanges()
{
    m_settings.CopyFrom(*m_workingSettings);
    m_signalization.CopyFrom(*m_workingSignalization);
    // Accept goes out last, so its slots read the new values.
    emit Accept();
}

void FormSettingsTable::CloseForm()
{
    emit Reject();
}

QColor FormSettingsTable::SelectNewColor(QColor color)
{
    const QColor chosen = QColorDialog::getColor(
        color, this, QStringLiteral("Color dialog"), QColorDialog::DontUseNativeDialog);
    // A cancelled dialog returns an invalid colour, and the old one is then kept.
    return chosen.isValid() ? chosen : color;
}

int FormSettingsTable::GetFontIndexByFamily(QString family)
{
    // A family not in the list gives -1, which GetFontFamilyByIndex answers with the standard
    // label's family.
    return int(FontFamilies().indexOf(family));
}

QString FormSettingsTable::GetFontFamilyByIndex(int index)
{
    const QStringList& families = FontFamilies();
    if (index < 0 || index >= families.size())
        return Common::GetFontFromFontModel(Model::FontModel::FontStandartLabel).family();
    return families[index];
}

} // namespace Gui
