/*
 * Sets the first values of the three news settings and reports each one as changed once it is
 * stored.
 */
#include "modules/news/settings/moduleproperties.h"

#include <QString>

namespace news {

ModuleProperties::ModuleProperties()
{
    GetProperties().SetProperty<bool>(1, 0, true);
    OnPropertyChanged(1, 0);
    GetProperties().SetProperty<QString>(1, 1, QStringLiteral("default"));
    OnPropertyChanged(1, 1);
    GetProperties().SetProperty<bool>(1, 2, false);
    OnPropertyChanged(1, 2);
}

} // namespace news
