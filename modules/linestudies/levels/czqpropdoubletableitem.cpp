/*
 * Puts a line edit into a table cell and converts between its text and a double. The item must
 * already be in a table when CreateLineEdit runs; the validator and the connections come after it,
 * since without an editor they do nothing, reads give 0 and writes are dropped.
 */
#include "modules/linestudies/levels/czqpropdoubletableitem.h"

#include <QApplication>
#include <QDoubleValidator>
#include <QLocale>

CZqPropDoubleTableItem::CZqPropDoubleTableItem(Qt::ItemFlags flags)
    : QTableWidgetItem(0)
{
    setFlags(flags);
}

void CZqPropDoubleTableItem::CreateLineEdit()
{
    QTableWidget* table = tableWidget();
    if (!table)
        return;
    m_edit = new QLineEdit(table->viewport());
    m_edit->setFrame(false);
    m_edit->setPalette(QApplication::palette());
    // The table takes ownership of the editor, so m_edit is only a borrowed pointer.
    table->setCellWidget(row(), column(), m_edit);
}

void CZqPropDoubleTableItem::CreateValidator()
{
    if (!m_edit)
        return;
    auto* validator = new QDoubleValidator(-99999, 99999, 4, m_edit);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(QLocale());
    m_edit->setValidator(validator);
}

void CZqPropDoubleTableItem::TuneupConnects()
{
    if (!m_edit)
        return;
    connect(m_edit, &QLineEdit::textChanged, this, &CZqPropDoubleTableItem::textChangedSlot);
    connect(m_edit, &QLineEdit::editingFinished, this, &CZqPropDoubleTableItem::lostFocusSlot);
}

double CZqPropDoubleTableItem::GetLevelValue() const
{
    if (!m_edit)
        return 0;
    bool ok = false;
    double value = QLocale().toDouble(m_edit->text(), &ok);
    // Text the user's locale refuses gets a second try with a decimal point; empty or unreadable
    // text ends as 0.
    if (!ok)
        value = QLocale::c().toDouble(m_edit->text(), &ok);
    return ok ? value : 0;
}

void CZqPropDoubleTableItem::SetLevelValue(double value, const QString& format)
{
    if (!m_edit)
        return;
    // asprintf writes the C locale's point whatever the process locale.
    m_edit->setText(FixStringToLocale(QString::asprintf(format.toLatin1().constData(), value)));
}

void CZqPropDoubleTableItem::SetLevelValue(double value, int precision)
{
    // Precision 2 builds %0.2f, so 1.5 is written as 1.50; a negative precision counts as 0.
    SetLevelValue(
        value, QStringLiteral("%0.") + QString::number(precision < 0 ? 0 : precision) + QLatin1Char('f'));
}

QString CZqPropDoubleTableItem::FixStringToLocale(const QString& text)
{
    // In a locale with a decimal comma, 1.50 becomes 1,50, which the validator's locale accepts.
    const QString point = QLocale().decimalPoint();
    if (point == QLatin1String("."))
        return text;
    QString fixed = text;
    return fixed.replace(QLatin1Char('.'), point);
}
