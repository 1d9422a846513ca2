#include "modules/chart/painting/layerpaintstate.h"

LayerPaintState::LayerPaintState()
    : news(QStringLiteral(":/news.png"))
    , gameMode(QStringLiteral(":/GameModePanel.png"))
{
}
