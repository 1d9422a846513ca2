#pragma once

#include <QPrinter>

#include <memory>

class QDialog;
class QWidget;

namespace Common {

// The printer and its dialog come from the print library (PlugIns/Print/libZqPrint.so), which
// brings Qt Print Support with it when the process first prints. Both are null, with a line in
// the module's log, when the library cannot be loaded.

// A printer at the screen's resolution.
std::unique_ptr<QPrinter> NewPrinter();
// The print dialog for `printer` over `parent`, its parent.
QDialog* NewPrintDialog(QPrinter& printer, QWidget* parent);

} // namespace Common
