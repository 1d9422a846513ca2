/*
 * Turns a plain number into the font model's ElementCode and asks the module's font model for the
 * font, so that callers need not include the font model.
 */
#include "gui/host/hostservices.h"

#include "gui/models/getfontfromfontmodel.h"

namespace Gui {

// ElementFont casts the number unchecked, so 5 and 82 must mean the same element in both enums.
static_assert(int(FontSemiboldStandartLabel) == int(Model::FontModel::FontSemiboldStandartLabel));
static_assert(int(FontMainButtonLabel) == int(Model::FontModel::FontMainButtonLabel));

QFont ElementFont(int elementCode)
{
    return Common::GetFontFromFontModel(Model::FontModel::ElementCode(elementCode));
}

} // namespace Gui
