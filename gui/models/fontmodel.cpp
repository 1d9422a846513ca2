/*
 * Answers font questions for a screen element by asking a font table: the model's own one if it
 * was given, otherwise the one registered in the current module. GetFont puts a whole QFont
 * together from GetFamily, IsBold and GetSize, and each of these looks the table up anew through
 * Manager. Where there is no table, each has its own fallback from the application font or a fixed
 * value.
 */
#include "gui/models/fontmodel.h"

#include "framework/module/moduleprovidersearcher.h"
#include "gui/quick/qmltypes.h"

#include <QGuiApplication>

namespace Model {

FontModel::FontModel(QObject* parent)
    : QObject(parent)
{
    // Documents write the element codes as FontModel.<name>; the object is always "fontModel".
    Gui::QmlTypes::RegisterUncreatable<FontModel>(
        "ZqComponent", 1, 0, "FontModel", QStringLiteral("Object of class 'FontModel' can not be created."));
}

// Delegates to the first constructor so that the QML type is registered here as well. A null table
// leaves the model looking in the module.
FontModel::FontModel(std::shared_ptr<font::Manager> table, QObject* parent)
    : FontModel(parent)
{
    m_table = std::move(table);
}

std::shared_ptr<font::Manager> FontModel::Manager() const
{
    if (m_table)
        return m_table;
    // Looked up on each call and not kept, so the table may be registered after this model was
    // made.
    CModule* module = GetModule();
    return module ? module->GetProvider<font::Manager>() : std::shared_ptr<font::Manager>();
}

// A module registers its font table together with this model; a module without one keeps the
// default font in its forms.
QString FontModel::GetFamily(ElementCode code)
{
    const auto manager = Manager();
    return manager ? manager->GetFamily(font::elementCode(code)) : QGuiApplication::font().family();
}

int FontModel::GetSize(ElementCode code)
{
    const auto manager = Manager();
    if (manager)
        return int(manager->GetSize(font::elementCode(code)));
    const QFont font = QGuiApplication::font();
    // pixelSize() is -1 for a font whose size was set in points, so a 10 point application font
    // gives 13 here.
    return font.pixelSize() > 0 ? font.pixelSize() : 13;
}

bool FontModel::IsBold(ElementCode code)
{
    const auto manager = Manager();
    // Without a table nothing is bold.
    return manager && manager->IsBold(font::elementCode(code));
}

QFont FontModel::GetFont(ElementCode code, bool setBoldFromModel)
{
    QFont font(GetFamily(code));
    // With false the weight stays as QFont's constructor left it, so a caller can set its own.
    if (setBoldFromModel)
        font.setWeight(IsBold(code) ? QFont::Bold : QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setUnderline(false);
    // Sets the size in pixels, as the table gives it, and so replaces the point size that the
    // QFont started with.
    font.setPixelSize(GetSize(code));
    return font;
}

QFont FontModel::GetFont(ElementCode code)
{
    return GetFont(code, true);
}

} // namespace Model
