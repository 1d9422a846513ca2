#include "services/files/printer.h"

#include "framework/module/cmodule.h"
#include "services/files/bundlelibrary.h"
#include "services/files/printentries.h"

#include <QDialog>
#include <QStringList>

namespace Common {

namespace {

const char kLibraryName[] = "/Print/libZqPrint.so";

// The library's entry, resolved once; a missing library is logged once.
QFunctionPointer Entry(const char* name)
{
    static bool missing = false;
    if (missing)
        return nullptr;
    QStringList errors;
    const QFunctionPointer entry = ResolveBundleLibrary(kLibraryName, name, errors);
    if (!entry) {
        missing = true;
        if (CModule* module = GetModule())
            module->ShowLogInfo(LogTypeInfo, LogLevel5,
                QStringLiteral("Printing: the print library is missing, nothing is printed %1")
                    .arg(errors.join(QLatin1String("; "))));
    }
    return entry;
}

} // namespace

std::unique_ptr<QPrinter> NewPrinter()
{
    static const auto entry = reinterpret_cast<ZqNewPrinterEntry>(Entry(ZQ_NEW_PRINTER_ENTRY));
    return std::unique_ptr<QPrinter>(entry ? entry() : nullptr);
}

QDialog* NewPrintDialog(QPrinter& printer, QWidget* parent)
{
    static const auto entry = reinterpret_cast<ZqNewPrintDialogEntry>(Entry(ZQ_NEW_PRINT_DIALOG_ENTRY));
    return entry ? entry(&printer, parent) : nullptr;
}

} // namespace Common
