/*
 * Creates printers and print dialogs through functions looked up in a separately loaded library,
 * so this code needs no direct link to them. Both creators go through Entry, which shares one
 * failure flag between them.
 */
#include "services/files/printer.h"

#include "framework/module/cmodule.h"
#include "services/files/bundlelibrary.h"
#include "services/files/printentries.h"

#include <QDialog>
#include <QStringList>

namespace Common {

namespace {

const char kLibraryName[] = "/Print/libZqPrint.so";

// The library's entry, resolved once; a library that cannot be loaded is logged once.
QFunctionPointer Entry(const char* name)
{
    // Once a lookup fails, later ones return null without another load attempt or log line,
    // whichever entry they ask for.
    static bool failed = false;
    if (failed)
        return nullptr;
    QStringList errors;
    const QFunctionPointer entry = ResolveBundleLibrary(kLibraryName, name, errors);
    if (!entry) {
        failed = true;
        if (CModule* module = GetModule())
            module->ShowLogInfo(LogTypeInfo, LogLevel5,
                QStringLiteral("Printing: the print library cannot be loaded, nothing is printed %1")
                    .arg(errors.join(QLatin1String("; "))));
    }
    return entry;
}

} // namespace

std::unique_ptr<QPrinter> NewPrinter()
{
    // The static keeps the first result, null included, so a failed lookup is not retried. The
    // cast relies on the signature in printentries.h matching the library's function.
    static const auto entry = reinterpret_cast<ZqNewPrinterEntry>(Entry(ZQ_NEW_PRINTER_ENTRY));
    return std::unique_ptr<QPrinter>(entry ? entry() : nullptr);
}

// The dialog keeps using `printer`, which must therefore outlive it.
QDialog* NewPrintDialog(QPrinter& printer, QWidget* parent)
{
    static const auto entry = reinterpret_cast<ZqNewPrintDialogEntry>(Entry(ZQ_NEW_PRINT_DIALOG_ENTRY));
    return entry ? entry(&printer, parent) : nullptr;
}

} // namespace Common
