/*
 * Chooses the property form by indicator type and builds it with the parent and indicator it was
 * given, so that callers need not know the form classes.
 */
#include "modules/indicators/forms/propertywidgets.h"

#include "modules/indicators/forms/alligatorpropertywidget.h"
#include "modules/indicators/forms/atrpropertywidget.h"
#include "modules/indicators/forms/ichimokupropertywidget.h"
#include "modules/indicators/forms/macdpropertywidget.h"
#include "modules/indicators/forms/middlepropertywidget.h"
#include "modules/indicators/forms/pricepropertywidget.h"
#include "modules/indicators/forms/rsipropertywidget.h"
#include "modules/indicators/forms/stochasticpropertywidget.h"

namespace Gui {

// Only the type decides; the indicator is not compared with it. A new kind of form needs its own
// case here.
QWidget* CreatePropertyWidget(QWidget* parent, CBaseIndicator* indicator, Indicators::Type type)
{
    switch (type) {
    case Indicators::Middle:
        // The new form is not kept here: the caller receives the only pointer this function hands
        // out.
        return new MiddlePropertyWidget(parent, indicator);
    case Indicators::Macd:
        return new MacdPropertyWidget(parent, indicator);
    case Indicators::Ichimoku:
        return new IchimokuPropertyWidget(parent, indicator);
    case Indicators::Alligator:
        return new AlligatorPropertyWidget(parent, indicator);
    case Indicators::Rsi:
        return new RsiPropertyWidget(parent, indicator);
    case Indicators::PriceChannel:
        return new PricePropertyWidget(parent, indicator);
    case Indicators::Stochastic:
        return new StochasticPropertyWidget(parent, indicator);
    case Indicators::Atr:
        return new AtrPropertyWidget(parent, indicator);
    default:
        // A kind with no case, such as Indicators::PriceOscillator, ends here, so the caller has
        // to test the result before using it.
        return nullptr;
    }
}

} // namespace Gui
