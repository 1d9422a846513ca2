/*
 * Pairs the signature of each print library entry with the exported name used to resolve it at run
 * time.
 */
#pragma once

class QDialog;
class QPrinter;
class QWidget;

// The print library's entries.
using ZqNewPrinterEntry = QPrinter* (*)();
using ZqNewPrintDialogEntry = QDialog* (*)(QPrinter* printer, QWidget* parent);

// These strings must match the extern "C" function names, as the linker does not check them.
#define ZQ_NEW_PRINTER_ENTRY "ZqNewPrinter"
#define ZQ_NEW_PRINT_DIALOG_ENTRY "ZqNewPrintDialog"
