/*
 * Connects the value editor of a level to its table. Each text change near the end of the table is
 * passed to ChangeTableRow, which adds or removes the empty last row, and leaving the editor
 * tidies the text into a number with the cell's precision.
 */
#include "modules/linestudies/levels/cdoubletableitem.h"

#include "modules/linestudies/levels/cpropertytable.h"
#include "modules/linestudies/levels/cpropertytablecolor.h"

#include <QDoubleValidator>
#include <QLocale>

namespace LineStudies {

CDoubleTableItem::CDoubleTableItem(int precision, QTableWidget*, int editKind, bool nonNegative)
    : CZqPropDoubleTableItem(editKind == 3 ? Qt::NoItemFlags : Qt::ItemIsEditable)
    , m_nonNegative(nonNegative)
    , m_precision(precision)
{
}

void CDoubleTableItem::CreateValidator()
{
    if (!lineEdit())
        return;
    auto* validator = new QDoubleValidator(m_nonNegative ? 0 : -99999, 99999, m_precision, lineEdit());
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(QLocale());
    lineEdit()->setValidator(validator);
}

void CDoubleTableItem::setEnabled(bool enabled)
{
    if (lineEdit())
        lineEdit()->setEnabled(enabled);
}

void CDoubleTableItem::TextChangedImpl(const QString& text)
{
    QTableWidget* table = tableWidget();
    // Only the last two rows can change the row count: filling the last adds one, emptying the one
    // above removes one. Of 4 rows, 2 and 3 pass.
    if (!table || (row() != table->rowCount() - 1 && row() != table->rowCount() - 2))
        return;
    if (auto* plain = qobject_cast<CPropertyTable*>(table)) {
        if (table->columnCount() == 3)
            plain->ChangeTableRow(row(), text);
    } else if (auto* coloured = qobject_cast<CPropertyTableColor*>(table)) {
        coloured->ChangeTableRow(row(), text);
    }
}

void CDoubleTableItem::LostFocusImpl()
{
    QLineEdit* edit = lineEdit();
    QTableWidget* table = tableWidget();
    if (!edit || !table)
        return;
    const QString text = edit->text();
    const QString point = QLocale().decimalPoint();
    // The start of a number alone is no number: it stands for 0.
    if (text == QLatin1String("-") || text == QLatin1String("e") || text == point
        || text == QLatin1String("."))
        edit->setText(QStringLiteral("0"));
    else if (text.isEmpty() && row() != table->rowCount() - 1)
        edit->setText(QStringLiteral("0"));
    // An empty last row stays empty. Other text is read and written back in full form: with
    // precision 2, 1.5 becomes 1.50.
    if (!edit->text().isEmpty())
        SetLevelValue(GetLevelValue(), m_precision);
}

} // namespace LineStudies
