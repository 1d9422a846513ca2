/*
 * Edits the colour, width and type of a line by copying them between a property container and
 * three controls. CreateUI must come before Reset, because Reset uses the controls without testing
 * them; the constructor and Init keep that order. Reset loads the controls from the page's group,
 * and Apply writes them back and reports each property after storing it.
 */
#include "modules/linestudies/pages/lshlinemainpage.h"

#include "framework/module/cmodule.h"
#include "modules/linestudies/editors/cpropertycolorwidget.h"
#include "services/properties/widgetpropertyprovider.h"
#include "services/widgets/properties/intpropertywidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace LSHLinePropPage {

namespace {

// The numbers are the property ids within the group, so the order is fixed: each value is followed
// by its enable flag, such as WidthId 2 and WidthEnabledId 3.
enum Ids { ColorId = 0, ColorEnabledId, WidthId, WidthEnabledId, TypeId, TypeEnabledId };

// Solid, dash, dot, dash-dot, dash-dot-dot: stored as the index plus 1.
constexpr const char* kTypeKeys[] = { "C0098", "LS0061", "LS0064", "LS0163", "LS0063" };

// The width of a line in pixels.
constexpr int kMinimumWidth = 1;
constexpr int kMaximumWidth = 10;

// Without a module the key itself is shown, so the page can still be built.
QString Text(const char* key)
{
    CModule* module = GetModule();
    return module ? module->tr(key) : QString::fromLatin1(key);
}

} // namespace

MainPage::MainPage(QWidget* parent, const QString& title, WidgetPropertyProvider& provider, int group)
    : LsPropertyPage(parent, title, provider, group)
{
    CreateUI();
    Reset();
}

void MainPage::Init()
{
    // After the constructor this keeps the controls and only loads the current properties again.
    CreateUI();
    Reset();
}

void MainPage::CreateUI()
{
    // The controls are built once; a second call keeps them.
    if (layout())
        return;
    auto* page = new QVBoxLayout(this);
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(new QLabel(Text("C0009Color") + QLatin1Char(':'), this));
    colorRow->addStretch(1);
    m_color = new CPropertyColorWidget(this);
    colorRow->addWidget(m_color);
    page->addLayout(colorRow);
    m_width = new CommonData::IntPropertyWidget(
        this, Text("G0042") + QLatin1Char(':'), QString(), kMinimumWidth, kMinimumWidth, kMaximumWidth);
    page->addWidget(m_width);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel(Text("LS0058") + QLatin1Char(':'), this));
    typeRow->addStretch(1);
    m_lineType = new QComboBox(this);
    typeRow->addWidget(m_lineType);
    page->addLayout(typeRow);
    page->addStretch(1);
}

void MainPage::Reset()
{
    const levels::PropertyContainer& properties = provider().GetProperties();
    const QColor color = properties.GetProperty<QColor>(group(), ColorId, QColor(0, 0, 255, 255));
    const int width = properties.GetProperty<int>(group(), WidthId, 2);
    const int type = properties.GetProperty<int>(group(), TypeId, 0);
    m_color->SetSelectedColor(color);
    m_width->SetValue(width);
    // Reset runs more than once, and without clearing, the five types would be listed again each
    // time.
    m_lineType->clear();
    for (const char* key : kTypeKeys)
        m_lineType->addItem(Text(key));
    // Stored 3 selects index 2. Stored 1, the default 0 and values outside the range select index
    // 0, the solid line.
    m_lineType->setCurrentIndex(type >= 2 && type <= 5 ? type - 1 : 0);
    // With no flags stored, the colour can be edited while width and type are locked.
    m_color->setEnabled(properties.GetProperty<bool>(group(), ColorEnabledId, true));
    m_width->SetEditEnabled(properties.GetProperty<bool>(group(), WidthEnabledId, false));
    m_lineType->setEnabled(properties.GetProperty<bool>(group(), TypeEnabledId, false));
}

void MainPage::Apply()
{
    levels::PropertyContainer& properties = provider().GetProperties();
    properties.SetProperty<QColor>(group(), ColorId, m_color->GetSelectedColor());
    provider().OnPropertyChanged(group(), ColorId);
    properties.SetProperty<int>(group(), WidthId, m_width->GetValue());
    provider().OnPropertyChanged(group(), WidthId);
    // Adds back the 1 that Reset takes off: index 2 is stored as 3.
    properties.SetProperty<int>(group(), TypeId, m_lineType->currentIndex() + 1);
    provider().OnPropertyChanged(group(), TypeId);
}

} // namespace LSHLinePropPage
