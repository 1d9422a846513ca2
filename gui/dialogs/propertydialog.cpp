/*
 * Builds a two-pane property dialog, with a list of titles on the left of a splitter and a
 * container for the pages on the right. AddPage ties a list entry to its page in m_pages; when the
 * current entry changes, the page is looked up there and swapped for the visible one. Applying
 * walks the list, calls Apply on the pages that are VisualPropertyWidgets and then runs the
 * callback. CreateUI has to run before pages are added, and AdjustSize after them, because it
 * measures them.
 */
#include "gui/dialogs/propertydialog.h"

#include "framework/module/cmodule.h"
#include "gui/dialogs/propertypagesource.h"
#include "gui/properties/visualpropertywidget.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Gui {

namespace {

// Gives null for a null widget as well as for one of another type, so callers can pass the result
// of GetPage straight in.
Properties::VisualPropertyWidget* AsPage(QWidget* widget)
{
    return dynamic_cast<Properties::VisualPropertyWidget*>(widget);
}

} // namespace

// Leaves the dialog without a provider, so SetupPages does nothing here and pages come through
// AddPage.
PropertyDialog::PropertyDialog(QWidget* parent, const QString& title)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(title);
    CreateUI();
}

// The provider is kept by address, so it has to be alive whenever SetupPages runs. A second run
// would add another set of pages to the first.
PropertyDialog::PropertyDialog(
    QWidget* parent, PropertyPageSource& provider, const QString& title, const std::function<void()>& applied)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_provider(&provider)
    , m_applied(applied)
{
    setWindowTitle(title);
    CreateUI();
    SetupPages();
    AdjustSize();
}

PropertyDialog::~PropertyDialog() = default;

void PropertyDialog::SetupPages()
{
    if (!m_provider)
        return;
    for (QWidget* page : m_provider->CreatePages())
        AddPage(page->windowTitle(), page);
}

void PropertyDialog::CreateUI()
{
    m_mainLayout = new QVBoxLayout(this);
    CreateCentralUI();
    CreateButtonsUI();
}

void PropertyDialog::CreateCentralUI()
{
    m_centralLayout = new QHBoxLayout;
    m_splitter = new QSplitter(this);
    m_pageList = new QTreeWidget(m_splitter);
    m_pageList->setRootIsDecorated(false);
    m_pageList->header()->hide();
    connect(m_pageList, &QTreeWidget::currentItemChanged, this, &PropertyDialog::currentPageChanged);
    m_pageContainer = new QWidget(m_splitter);
    m_pageLayout = new QHBoxLayout(m_pageContainer);
    m_pageLayout->setContentsMargins(0, 0, 0, 0);
    m_splitter->addWidget(m_pageList);
    m_splitter->addWidget(m_pageContainer);
    m_centralLayout->addWidget(m_splitter);
    // Stretch 1 here against 0 for the button row gives spare height to the pages.
    m_mainLayout->addLayout(m_centralLayout, 1);
}

void PropertyDialog::CreateButtonsUI()
{
    m_buttonsLayout = new QHBoxLayout;
    m_help = new QPushButton(GetModule()->tr("Help"), this);
    m_help->hide();
    m_ok = new QPushButton(GetModule()->tr("Ok"), this);
    m_cancel = new QPushButton(GetModule()->tr("Cancel"), this);
    m_apply = new QPushButton(GetModule()->tr("Apply"), this);
    m_buttonsLayout->addWidget(m_help);
    m_buttonsLayout->addStretch();
    m_buttonsLayout->addWidget(m_ok);
    m_buttonsLayout->addWidget(m_cancel);
    m_buttonsLayout->addWidget(m_apply);
    m_mainLayout->addLayout(m_buttonsLayout, 0);
    connect(m_ok, &QPushButton::clicked, this, &PropertyDialog::OnOk);
    connect(m_cancel, &QPushButton::clicked, this, &PropertyDialog::OnCancel);
    connect(m_apply, &QPushButton::clicked, this, &PropertyDialog::OnApply);
}

void PropertyDialog::AddPage(const QString& title, QWidget* page)
{
    auto* item = new QTreeWidgetItem(m_pageList, QStringList(title));
    // Must be stored before setCurrentItem below, since currentPageChanged runs inside that call
    // and looks the page up.
    m_pages[item] = page;
    // The pages share one horizontal layout, so pages left visible would stand side by side.
    page->hide();
    page->setParent(m_pageContainer);
    m_pageLayout->addWidget(page, 1);
    // The first entry added becomes the current one, so the user need not pick a page to begin
    // with.
    if (m_firstPage) {
        m_pageList->setCurrentItem(item);
        item->setSelected(true);
        m_firstPage = false;
    }
}

QWidget* PropertyDialog::GetPage(QTreeWidgetItem* item) const
{
    const auto found = m_pages.find(item);
    return found == m_pages.end() ? nullptr : found->second;
}

void PropertyDialog::currentPageChanged(QTreeWidgetItem* current, QTreeWidgetItem*)
{
    QWidget* page = GetPage(current);
    // An unknown entry or a page of another type changes nothing, and the former page stays
    // visible.
    if (!page || !AsPage(page))
        return;
    // Hidden before the new page is shown, so the two do not share the layout for a moment.
    if (m_shownPage)
        m_shownPage->hide();
    m_shownPage = page;
    m_shownPage->show();
}

void PropertyDialog::OnApply()
{
    // In the order the pages are listed, so that pages that depend on each other apply alike every time.
    for (int i = 0; i < m_pageList->topLevelItemCount(); ++i) {
        if (Properties::VisualPropertyWidget* page = AsPage(GetPage(m_pageList->topLevelItem(i))))
            page->Apply();
    }
    if (m_applied)
        m_applied();
}

void PropertyDialog::OnOk()
{
    // Applies while the dialog is still open. No result is checked, so a page cannot keep the
    // dialog from closing this way.
    OnApply();
    accept();
}

void PropertyDialog::OnCancel()
{
    reject();
}

void PropertyDialog::AdjustSize()
{
    // No page is narrower than nothing; starting there keeps an empty dialog's arithmetic sound.
    int widest = 0;
    // The map is ordered by entry address, not by list position, which makes no difference to a
    // maximum.
    for (const auto& entry : m_pages) {
        entry.second->adjustSize();
        widest = qMax(widest, entry.second->width());
    }
    // Settles the layout first, as the next step works from the widths that result.
    adjustSize();
    // Whatever surrounds the container (list, handle, margins) plus the widest page. With a dialog
    // of 500, a container of 300 and a widest page of 420, the minimum is 500 - 300 + 420 = 620.
    setMinimumWidth(width() - m_pageContainer->width() + widest);
    m_pageList->setMinimumWidth(100);
    m_pageList->setMaximumWidth(200);
    m_splitter->setSizes({ 180, widest });
    // The list may be dragged shut, the page pane may not.
    m_splitter->setCollapsible(0, true);
    m_splitter->setCollapsible(1, false);
}

} // namespace Gui
