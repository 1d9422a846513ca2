/*
 * Takes up room by its width and paints nothing itself.
 */
#include "modules/shell/toolbar/maintoolbarspacing.h"

namespace MainGui {

MainToolBarSpacing::MainToolBarSpacing(QWidget* parent, int width)
    : QWidget(parent)
{
    setFixedWidth(width);
}

} // namespace MainGui
