/*
 * Shows the account's current service level and the next one as two blocks side by side, between
 * an intro and a footer text. The constructor builds and connects the widgets, while the blocks
 * get their content only when Update looks up the account's tariffs in m_tariffs and passes the
 * rows to SetContent. Button clicks of both blocks end in one slot, which either opens a form of
 * the terminal or follows the link.
 */
#include "modules/shell/infopages/academytabpage.h"

#include "api/dealingrecords.h"
#include "framework/module/cmodule.h"
#include "gui/factories/guicomponentsfactory.h"
#include "gui/models/getfontfromfontmodel.h"
#include "gui/widgets/layoutfunctions.h"
#include "modules/dealing/api/formrecords.h"
#include "modules/shell/context/shellcontext.h"
#include "modules/shell/infopages/duogroupcomponent.h"
#include "modules/shell/infopages/infopanelservicelevelgroup.h"
#include "modules/shell/infopages/tariffsinformation.h"
#include "services/files/desktop.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace Gui {

namespace {
// Falls back to the built-in text when there is no module, when the translation is empty, or when
// the key itself comes back: if "ma0414" is returned for "ma0414", the title is "Academy".
QString AcademyText(const char* key, const char* text)
{
    CModule* module = GetModule();
    const QString translated = module ? module->tr(key) : QString();
    return translated.isEmpty() || translated == QLatin1String(key) ? QString::fromUtf8(text) : translated;
}

QLabel* AcademyLabel(const QString& text)
{
    QLabel* label = CreateLabel(
        text, ColorBlack, Common::GetFontFromFontModel(Model::FontModel::FontMainAcademyTabPageLabel));
    label->setContentsMargins(2, 0, 0, 0);
    // The intro and the footer can contain links; linkActivated is emitted for anchors in rich
    // text.
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    return label;
}
} // namespace

AcademyTabPage::AcademyTabPage(QWidget* parent)
    : TabPage(AcademyText("ma0414", "Academy"), QStringLiteral(":/BackgroundAcademyTabPage.png"), parent)
    , m_tariffs(std::make_shared<MainGui::TariffsInformation>())
    , m_factory(GuiComponentsFactory::CreateComponentsFactory())
{
    QLabel* intro = AcademyLabel(m_tariffs->GetTitleTariffInformationPage());
    intro->setObjectName(QStringLiteral("academyIntro"));
    connect(intro, &QLabel::linkActivated, this, &AcademyTabPage::OpenLink);

    QGroupBox* currentBox = m_factory->CreateWhiteGroupBox(QSize(441, 478), nullptr);
    // Kept as a member besides being the block's corner widget, since SetContent sets its title
    // and shows or hides it apart from the block.
    m_currentPanel = CreateInfoPanel(QStringLiteral(":/LeftInfoPanelCurrentServiceLevel.png"),
        QStringLiteral(":/MiddleInfoPanelCurrentServiceLevel.png"),
        QStringLiteral(":/RightInfoPanelCurrentServiceLevel.png"), QColor(0x0d, 0x39, 0x00));
    m_currentBlock
        = new DuoGroupComponent(currentBox, QMargins(1, 1, 0, 0), QMargins(1, 2, 28, 0), 1, nullptr);
    m_currentBlock->setObjectName(QStringLiteral("currentServiceBlock"));
    m_currentBlock->SetCornerWidget(m_currentPanel, QMargins(0, 4, 12, 0));

    QGroupBox* nextBox = m_factory->CreateTransparentGroupBox(QSize(437, 475), nullptr);
    m_nextPanel = CreateInfoPanel(QStringLiteral(":/LeftInfoPanelNextServiceLevel.png"),
        QStringLiteral(":/MiddleInfoPanelNextServiceLevel.png"),
        QStringLiteral(":/RightInfoPanelNextServiceLevel.png"), QColor(Qt::white));
    m_nextBlock = new DuoGroupComponent(nextBox, QMargins(0, 0, 3, 0), QMargins(1, 2, 28, 0), 0, nullptr);
    m_nextBlock->setObjectName(QStringLiteral("nextServiceBlock"));
    m_nextBlock->SetCornerWidget(m_nextPanel, QMargins(0, 4, 12, 0));

    // The blocks are created without a parent; Qt gives them one when the layout that holds them
    // is installed on a widget.
    QBoxLayout* row = CreateLayout(QBoxLayout::LeftToRight, Qt::AlignTop, QMargins(), 18, 0);
    row->addWidget(m_currentBlock);
    row->addWidget(m_nextBlock);
    // Takes up the spare width, so the blocks stay together at the left when the page grows.
    row->addStretch();

    QLabel* footer = AcademyLabel(m_tariffs->GetFooterTariffInformationPage());
    footer->setObjectName(QStringLiteral("academyFooter"));
    connect(footer, &QLabel::linkActivated, this, &AcademyTabPage::OpenLink);

    QBoxLayout* column = CreateLayout(QBoxLayout::TopToBottom, Qt::AlignTop, QMargins(16, 9, 0, 0), 9, 0);
    column->addWidget(intro);
    column->addLayout(row);
    column->addWidget(footer);
    column->addStretch();
    AddLayoutToBodyLayout(column);

    // Both blocks use the same slot, which goes by the link text alone and does not ask which
    // block was clicked.
    connect(m_currentBlock, &DuoGroupComponent::ButtonClicked, this,
        &AcademyTabPage::OnServiceGroupButtonClicked);
    connect(
        m_nextBlock, &DuoGroupComponent::ButtonClicked, this, &AcademyTabPage::OnServiceGroupButtonClicked);
}

AcademyTabPage::~AcademyTabPage() = default;

// The title starts out empty; SetContent fills it in with the text of the tariff row.
InfoPanelServiceLevelGroup* AcademyTabPage::CreateInfoPanel(
    const QString& left, const QString& middle, const QString& right, const QColor& colour)
{
    auto* panel = new InfoPanelServiceLevelGroup(QString(), colour, 19, nullptr);
    panel->SetBackground(left, middle, right);
    return panel;
}

// The two halves are independent: account.tariff selects the row of the first block,
// account.nextTariff that of the second. Where a lookup returns false, its block is not touched
// and keeps the content and visibility it had.
void AcademyTabPage::Update(const zqdDealAccount& account)
{
    MainGui::TariffInfo row;
    if (m_tariffs->GetCurrentTariffInformation(account.tariff, row))
        SetContent(m_currentBlock, m_currentPanel, row);
    MainGui::TariffInfo next;
    if (m_tariffs->GetNextTariffInformation(account.nextTariff, next))
        SetContent(m_nextBlock, m_nextPanel, next);
}

void AcademyTabPage::SetContent(
    DuoGroupComponent* block, InfoPanelServiceLevelGroup* panel, const MainGui::TariffInfo& row)
{
    // An empty key stands for no row: the block is hidden below and its old content left alone.
    // With a key, the block is shown, and its corner panel only if the row has a panel title.
    if (!row.key.isEmpty()) {
        block->SetIcon(QPixmap(row.picturePath));
        block->SetTitle(row.title);
        block->SetBodyText(row.body);
        block->SetButtonTitle(row.buttonTitle);
        block->SetButtonLink(row.buttonLink);
        panel->SetTitle(row.panelTitle);
        panel->setVisible(!row.panelTitle.isEmpty());
    }
    // Set after the content, so a block that was hidden reappears with its new text.
    block->setVisible(!row.key.isEmpty());
}

void AcademyTabPage::OnServiceGroupButtonClicked(const QString& buttonLink)
{
    const QString link = buttonLink.trimmed();
    if (link == QLatin1String("command://CreateDemoAccount")) {
        if (ShellContext* module = ShellContext::Instance())
            module->ShowTerminalWindow(FormPracticeRegistration);
        // The command ends here even without a shell context, so it is never passed to OpenLink as
        // an address.
        return;
    }
    // A button whose link is empty or only blanks does nothing.
    if (!link.isEmpty())
        OpenLink(buttonLink);
}

} // namespace Gui
