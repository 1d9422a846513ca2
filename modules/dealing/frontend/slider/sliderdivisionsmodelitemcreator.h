#pragma once

namespace Model {

class SliderDivisionsModelItem;

// A plain mark: not bold, no titles, aligned left at 1 %, right at 100 %, centred otherwise.
class SliderDivisionsModelItemCreator
{
public:
    static SliderDivisionsModelItem* Create(int multiplier, long long lotValue);
};

} // namespace Model
