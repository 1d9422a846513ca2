/*
 * Builds one mark from its percentage and lot and derives the alignment of its titles from the
 * percentage.
 */
#include "modules/dealing/frontend/slider/sliderdivisionsmodelitemcreator.h"

#include "modules/dealing/frontend/slider/sliderdivisionsmodelitem.h"

namespace Model {

// The item is created without a QObject parent, so the caller has to take ownership of it.
SliderDivisionsModelItem* SliderDivisionsModelItemCreator::Create(int multiplier, long long lotValue)
{
    auto* item = new SliderDivisionsModelItem;
    item->setMultiplier(multiplier);
    item->setLotValue(lotValue);
    item->setTitlesAlignment(multiplier == 1 ? SliderDivisionsModelItem::TitleAlignment_Left
            : multiplier == 100              ? SliderDivisionsModelItem::TitleAlignment_Right
                                             : SliderDivisionsModelItem::TitleAlignment_Center);
    return item;
}

} // namespace Model
