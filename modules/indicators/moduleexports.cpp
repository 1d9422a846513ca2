/*
 * Declares CStudyCalcModule to the framework as this library's module.
 */
#include "framework/module/moduleexports.h"
#include "modules/indicators/module/cstudycalcmodule.h"

ZQ_DECLARE_MODULE(CStudyCalcModule)
