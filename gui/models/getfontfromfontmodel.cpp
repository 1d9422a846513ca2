/*
 * Finds the FontModel registered in the current module on every call and asks it for the font with
 * the table's weight.
 */
#include "gui/models/getfontfromfontmodel.h"

#include "framework/module/moduleprovidersearcher.h"

namespace Common {

QFont GetFontFromFontModel(Model::FontModel::ElementCode code)
{
    CModule* module = GetModule();
    const auto model = module ? module->GetProvider<Model::FontModel>() : nullptr;
    return model ? model->GetFont(code, true) : QFont();
}

} // namespace Common
