// The print library's entries: a module maps this library, and Qt Print Support with it, when it
// first prints.
#include "services/files/printentries.h"

#include <QPrintDialog>
#include <QPrinter>

extern "C" __attribute__((visibility("default"))) QPrinter* ZqNewPrinter()
{
    return new QPrinter(QPrinter::ScreenResolution);
}

extern "C" __attribute__((visibility("default"))) QDialog* ZqNewPrintDialog(
    QPrinter* printer, QWidget* parent)
{
    return new QPrintDialog(printer, parent);
}
