/*
 * Hosts one QML form in a dialog whose layout has no margins, and turns the form's Accept and
 * Reject into the dialog's result. The form is also asked before a close event is let through.
 */
#include "gui/qml/simpleqmlformdialog.h"

#include "gui/qml/baseqmlform.h"

#include <QCloseEvent>
#include <QHBoxLayout>

namespace Gui {

SimpleQmlFormDialog::SimpleQmlFormDialog(QWidget* parent, BaseQmlForm* form)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_layout(new QHBoxLayout(this))
    , m_form(form)
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    if (!m_form)
        return;
    TuningForm();
    TuningDialog();
}

void SimpleQmlFormDialog::TuningForm()
{
    if (!m_form)
        return;
    m_form->setParent(this);
    // The layout must exist by now; it stretches the form along with the window.
    m_layout->addWidget(m_form);
    connect(m_form, &BaseQmlForm::Reject, this, &QDialog::reject);
    connect(m_form, &BaseQmlForm::Accept, this, &QDialog::accept);
    m_form->setResizeMode(QQuickWidget::SizeRootObjectToView);
}

void SimpleQmlFormDialog::TuningDialog()
{
    // The title is read once here; an empty one leaves the dialog's title as it was.
    if (m_form && !m_form->windowTitle().isEmpty())
        setWindowTitle(m_form->windowTitle());
}

void SimpleQmlFormDialog::closeEvent(QCloseEvent* event)
{
    if (m_form && m_form->IsCanBeClosed())
        QDialog::closeEvent(event);
    else
        event->ignore();
}

} // namespace Gui
