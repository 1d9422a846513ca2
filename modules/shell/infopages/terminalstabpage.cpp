#include "modules/shell/infopages/terminalstabpage.h"

#include "framework/module/cmodule.h"
#include "gui/factories/guicomponentsfactory.h"
#include "gui/models/getfontfromfontmodel.h"
#include "gui/widgets/layoutfunctions.h"
#include "modules/shell/context/shellcontext.h"
#include "modules/shell/infopages/duogroupcomponent.h"

#include <QGroupBox>
#include <QLabel>

namespace Gui {

namespace {
QString TerminalsText(const char* key)
{
    CModule* module = GetModule();
    return module ? module->tr(key) : QString::fromLatin1(key);
}
} // namespace

TerminalsTabPage::TerminalsTabPage(QWidget* parent)
    : TabPage(TerminalsText("ma1301"), QStringLiteral(":/BackgroundTerminalsTabPage.png"), parent)
    , m_factory(GuiComponentsFactory::CreateComponentsFactory())
{
    QLabel* intro = CreateLabel(TerminalsText("ma1302"), ColorBlack,
        Common::GetFontFromFontModel(Model::FontModel::FontMainAcademyTabPageLabel));
    intro->setObjectName(QStringLiteral("terminalsIntro"));
    intro->setContentsMargins(2, 0, 0, 0);
    intro->setWordWrap(true);
    m_block = CreateDuoGroupComponent(TerminalsText("ma1304"), QStringLiteral(":/DovraneLogo.png"),
        TerminalsText("ma1309") + TerminalsText("ma1310"), TerminalsText("ma1306"));
    QBoxLayout* column = CreateLayout(QBoxLayout::TopToBottom, Qt::AlignTop, QMargins(16, 9, 16, 0), 9, 0);
    column->addWidget(intro);
    column->addWidget(m_block);
    AddLayoutToBodyLayout(column);
    connect(m_block, &DuoGroupComponent::ButtonClicked, this, &TerminalsTabPage::OpenAccountDovrane);
}

TerminalsTabPage::~TerminalsTabPage() = default;

DuoGroupComponent* TerminalsTabPage::CreateDuoGroupComponent(
    const QString& title, const QString& picturePath, const QString& body, const QString& buttonTitle)
{
    const int width = parentWidget() ? parentWidget()->minimumWidth() : 0;
    QGroupBox* box = m_factory->CreateTransparentGroupBox(QSize(width - 28, 475), nullptr);
    auto* block = new DuoGroupComponent(box, QMargins(0, 0, 3, 0), QMargins(6, 2, 28, 0), 0, nullptr);
    block->setObjectName(QStringLiteral("terminalsBlock"));
    block->SetIcon(QPixmap(picturePath));
    block->SetTitle(title);
    block->SetBodyText(body);
    block->SetButtonTitle(buttonTitle);
    return block;
}

void TerminalsTabPage::OpenAccountDovrane()
{
    if (ShellContext* shell = ShellContext::Instance())
        OpenLink(shell->GetOpenMetatraderLink());
}

} // namespace Gui
