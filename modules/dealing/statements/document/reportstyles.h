#pragma once

#include <QString>

namespace Private {

// The style element of a statement shown, saved or exported, and of a printed one. Both read the
// report fonts of the module's font model on every call.
QString GetReportStyles();
QString GetPrintReportStyles();

} // namespace Private
