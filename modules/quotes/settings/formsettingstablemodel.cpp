/*
 * Holds the look of the quotes table and moves it between models and an XML node. The setters go
 * through Store, so a signal is emitted only for a value that differs. CopyFrom and Load use those
 * setters one after another, which lets whatever is connected follow property by property, but a
 * slot may see a model that is only partly updated. Load and Save share the child node "Settings"
 * and must agree on its keys.
 */
#include "modules/quotes/settings/formsettingstablemodel.h"

#include "framework/xml/cxmlworkdata.h"
#include "gui/models/getfontfromfontmodel.h"

#include <memory>

namespace Gui {

namespace {
// These are both the colours a new model starts with and the ones Load falls back to, so changing
// one also changes how a stored node without that key is read.
const QColor kBackground(Qt::white);
const QColor kText(Qt::black);
const QColor kIncreaseBackground(QStringLiteral("#A3D269"));
const QColor kIncreaseText(Qt::black);
const QColor kDecreaseBackground(QStringLiteral("#F89473"));
const QColor kDecreaseText(Qt::black);

// An absent font node gives the element's font as it is: the node reader would only lay the
// default's point size, which a pixel-sized font does not have, over its own.
QFont ReadFont(CXMLWorkData& node, const char* name, Model::FontModel::ElementCode element)
{
    const QFont fallback = Common::GetFontFromFontModel(element);
    // The child is fetched only to learn whether the node exists, since readFont looks it up again
    // by name from the parent. The pointer owns it and frees it on return.
    std::unique_ptr<CXMLWorkData> child(node.getFirstNode(name));
    return child ? node.readFont(name, fallback) : fallback;
}

template <class T> bool Store(T& field, const T& value)
{
    // An equal value returns false and the setter stays silent: setting showEmptyRow to true when
    // it is already true emits nothing. This also ends the loop when two connected properties set
    // each other.
    if (field == value)
        return false;
    field = value;
    return true;
}
} // namespace

FormSettingsTableModel::FormSettingsTableModel(QObject* parent)
    : QObject(parent)
    , m_backgroundColor(kBackground)
    , m_tableFontColor(kText)
    , m_tableFont(Common::GetFontFromFontModel(Model::FontModel::FontTableQuoteLabel))
    , m_tableDescriptionFont(Common::GetFontFromFontModel(Model::FontModel::FontTableDescLabel))
    , m_tableHeadingFont(Common::GetFontFromFontModel(Model::FontModel::FontTableHeading))
    , m_increaseBackgroundColor(kIncreaseBackground)
    , m_increaseForegroundColor(kIncreaseText)
    , m_decreaseBackgroundColor(kDecreaseBackground)
    , m_decreaseForegroundColor(kDecreaseText)
{
}

void FormSettingsTableModel::setBackgroundColor(const QColor& value)
{
    if (Store(m_backgroundColor, value))
        emit backgroundColorChanged();
}

void FormSettingsTableModel::setTableFontColor(const QColor& value)
{
    if (Store(m_tableFontColor, value))
        emit tableFontColorChanged();
}

void FormSettingsTableModel::setTableFont(const QFont& value)
{
    if (Store(m_tableFont, value))
        emit tableFontChanged();
}

void FormSettingsTableModel::setTableDescriptionFont(const QFont& value)
{
    if (Store(m_tableDescriptionFont, value))
        emit tableDescriptionFontChanged();
}

void FormSettingsTableModel::setTableHeadingFont(const QFont& value)
{
    if (Store(m_tableHeadingFont, value))
        emit tableHeadingFontChanged();
}

void FormSettingsTableModel::setShowEmptyRow(bool value)
{
    if (Store(m_showEmptyRow, value))
        emit showEmptyRowChanged();
}

void FormSettingsTableModel::setSaveAsDefaultSettings(bool value)
{
    if (Store(m_saveAsDefaultSettings, value))
        emit saveAsDefaultSettingsChanged();
}

void FormSettingsTableModel::setIncreaseBackgroundColor(const QColor& value)
{
    if (Store(m_increaseBackgroundColor, value))
        emit increaseBackgroundColorChanged();
}

void FormSettingsTableModel::setIncreaseForegroundColor(const QColor& value)
{
    if (Store(m_increaseForegroundColor, value))
        emit increaseForegroundColorChanged();
}

void FormSettingsTableModel::setDecreaseBackgroundColor(const QColor& value)
{
    if (Store(m_decreaseBackgroundColor, value))
        emit decreaseBackgroundColorChanged();
}

void FormSettingsTableModel::setDecreaseForegroundColor(const QColor& value)
{
    if (Store(m_decreaseForegroundColor, value))
        emit decreaseForegroundColorChanged();
}

// A property added to the class has to be added here too, or the settings form would lose it both
// on opening and on Apply, as it edits a copy made and written back by this method.
void FormSettingsTableModel::CopyFrom(const FormSettingsTableModel& other)
{
    setBackgroundColor(other.m_backgroundColor);
    setTableFontColor(other.m_tableFontColor);
    setTableFont(other.m_tableFont);
    setTableDescriptionFont(other.m_tableDescriptionFont);
    setTableHeadingFont(other.m_tableHeadingFont);
    setShowEmptyRow(other.m_showEmptyRow);
    setSaveAsDefaultSettings(other.m_saveAsDefaultSettings);
    setIncreaseBackgroundColor(other.m_increaseBackgroundColor);
    setIncreaseForegroundColor(other.m_increaseForegroundColor);
    setDecreaseBackgroundColor(other.m_decreaseBackgroundColor);
    setDecreaseForegroundColor(other.m_decreaseForegroundColor);
}

void FormSettingsTableModel::Load(CXMLWorkData& node)
{
    std::unique_ptr<CXMLWorkData> settings(node.getFirstNode("Settings"));
    // Without the node the present values stay, whereas a node that lacks one key sets that
    // property to its default.
    if (!settings)
        return;
    // The key must stay letter for letter as Save writes it, or a stored colour would not be
    // found.
    setBackgroundColor(settings->readColor("backgoundColor", kBackground));
    setTableFontColor(settings->readColor("tableFontColor", kText));
    // One stored font fills both the table and the description font. An absent one falls back to
    // the description label's font, not to the quote label's, which the constructor gives
    // m_tableFont.
    const QFont table = ReadFont(*settings, "tableFont", Model::FontModel::FontTableDescLabel);
    setTableFont(table);
    setTableDescriptionFont(table);
    setTableHeadingFont(ReadFont(*settings, "tableHeadingFont", Model::FontModel::FontTableHeading));
    setShowEmptyRow(settings->readBool("showEmptyRow", true));
    setIncreaseBackgroundColor(settings->readColor("increaseBackgroundColor", kIncreaseBackground));
    setIncreaseForegroundColor(settings->readColor("increaseForegroundColor", kIncreaseText));
    setDecreaseBackgroundColor(settings->readColor("decreaseBackgroundColor", kDecreaseBackground));
    setDecreaseForegroundColor(settings->readColor("decreaseForegroundColor", kDecreaseText));
}

// The saveAsDefaultSettings flag is not written, and Load does not touch it, so it travels only
// through CopyFrom.
void FormSettingsTableModel::Save(CXMLWorkData& node) const
{
    std::unique_ptr<CXMLWorkData> settings(node.createNode("Settings", 0));
    if (!settings)
        return;
    settings->writeColor("backgoundColor", m_backgroundColor);
    settings->writeColor("tableFontColor", m_tableFontColor);
    settings->writeFont("tableFont", m_tableFont);
    settings->writeFont("tableHeadingFont", m_tableHeadingFont);
    settings->writeBool("showEmptyRow", m_showEmptyRow);
    settings->writeColor("increaseBackgroundColor", m_increaseBackgroundColor);
    settings->writeColor("increaseForegroundColor", m_increaseForegroundColor);
    settings->writeColor("decreaseBackgroundColor", m_decreaseBackgroundColor);
    settings->writeColor("decreaseForegroundColor", m_decreaseForegroundColor);
    settings->writeParameters();
}

} // namespace Gui
