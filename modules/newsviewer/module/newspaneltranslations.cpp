#include "modules/newsviewer/module/newspaneltranslations.h"

// The panel's header and the two notices of a period too coarse for news.
const DefaultTranslation kNewsPanelTranslations[] = {
    { "nf0001", "News for %1" },
    { "nf0002",
        "Analytical service \"News on the Chart\" is not supported in this time horizon. To get access to "
        "this service, please switch the time horizon to \"For one month\" or less." },
    { "nf0003",
        "Analytical service \"News on the Chart\" is not supported in this time horizon. To get access to "
        "this service, please switch the time horizon to \"3 hours\" or less." },
};

const size_t kNewsPanelTranslationCount = sizeof kNewsPanelTranslations / sizeof kNewsPanelTranslations[0];
