/*
 * Puts together the list of services that a module with forms installs. Each entry pairs a
 * provider type with a function that makes the object, so nothing is built until that function is
 * called.
 */
#include "gui/models/standardmodels.h"

#include "fonts/createmanager.h"
#include "gui/models/fontmodel.h"
#include "gui/models/translatemodel.h"

namespace Model {

std::vector<ModuleServices::Service> StandardModels()
{
    return {
        { CModule::TranslateModelType, [] { return std::make_shared<TranslateModel>(); } },
        { CModule::FontManagerType, [] { return font::CreateManager(); } },
        { CModule::FontModelType, [] { return std::make_shared<FontModel>(); } },
    };
}

ModuleServices StandardServices(std::shared_ptr<const levels::BasePropertyProviderFactory> properties)
{
    ModuleServices services;
    services.properties = std::move(properties);
    services.translation = true;
    // Adds the font table and the models that forms use to the property factory and translation
    // set above.
    services.more = StandardModels();
    return services;
}

} // namespace Model
