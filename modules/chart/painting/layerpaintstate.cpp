/*
 * Loads three marker pictures from Qt resources; other fields keep header defaults.
 */
#include "modules/chart/painting/layerpaintstate.h"

LayerPaintState::LayerPaintState()
    : news(QStringLiteral(":/news.png"))
    , newsSelected(QStringLiteral(":/news_selected.png"))
    , gameMode(QStringLiteral(":/GameModePanel.png"))
{
}
