#pragma once

#include "gui/models/fontmodel.h"

#include <QFont>

namespace Common {

// The font of a screen element from the calling module's font model, weight included; a
// default font in a module that registered no model.
QFont GetFontFromFontModel(Model::FontModel::ElementCode code);

} // namespace Common
