/*
 * Fills the shared delete-by-type dialog with the line studies of a chart. Building the scope tree
 * calls a lambda for each layer, which returns the study titles and also notes the first study of
 * each kind. Those kinds then become the rows of the type list, with a small picture for symbols.
 */
#include "modules/chart/dialogs/selectlsdlg.h"

#include "common/fonts/czqfont.h"
#include "common/utf16/fixedutf16.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/dialogs/checkrows.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/linestudy/shapes/lsshapedata.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>

#include <cstring>
#include <map>

namespace {
// Goes from the layer to its lines and from each line to its studies, keeping that order.
std::vector<CRLineStudy*> LayerStudies(const CRGraphWidget* chart, const CRGraphLayer* layer)
{
    std::vector<CRPrimitive*> lines;
    chart->GetLayerPrimitives(layer, lines, true);
    std::vector<CRLineStudy*> studies;
    for (const CRPrimitive* line : lines)
        for (CRLineStudy* study : CRLineStudy::OfPrimitive(line))
            studies.push_back(study);
    return studies;
}

// The first shape's text when it is a text shape.
const lsShapeText* FirstText(const CRLineStudy* study)
{
    // GetShape(0) needs at least one shape.
    if (study->GetShapeCount() < 1)
        return nullptr;
    const lsShape& shape = study->GetShape(0);
    const bool text = shape.kind == lsShapeKindText || shape.kind == lsShapeKindSymbol;
    // The data is read as text only for these two kinds and when there is at least one element;
    // otherwise the row gets no icon.
    return text && shape.dataCount > 0 ? static_cast<const lsShapeText*>(shape.data) : nullptr;
}

// The study's text on white, 16 by 16, in the text's font at 12 points.
QIcon SymbolIcon(const lsShapeText& text, ChartContext* module)
{
    // The family may fill its array without a closing zero, so strnlen bounds the length.
    const QString family = QString::fromLocal8Bit(text.family, int(strnlen(text.family, sizeof text.family)));
    CZqFont<ChartContext> zqFont(family, module, 12, text.bold ? QFont::Bold : -1, text.italic != 0);
    QFont font = zqFont.font();
    font.setUnderline(text.underline != 0);
    font.setStrikeOut(text.strikeOut != 0);
    QPixmap picture(16, 16);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, Common::FixedUtf16Text(text.text));
    // Painting has to end before the picture is handed to the icon.
    painter.end();
    return QIcon(picture);
}
} // namespace

SelectLsDlg::SelectLsDlg(QWidget* parent)
    : DeleteByTypeDialog(parent)
{
}

void SelectLsDlg::Create(CRGraphWidget* chart)
{
    // The tree doubles as the sign that the controls exist, so a second event does not build them
    // twice.
    if (m_scopeTree)
        return;
    const ChartContext* module = chart->Context();
    setWindowTitle(module->tr("G0153"));
    setWindowIcon(QIcon(QStringLiteral(":/graphlogo.png")));

    // First line study of each kind, by kind name.
    std::map<QByteArray, CRLineStudy*> kinds;
    // The lambda runs inside MakeScopeTree, so kinds is complete before the type list is filled.
    m_scopeTree = ChartDialogs::MakeScopeTree(this, chart, [&](CRGraphLayer* layer) {
        QStringList names;
        for (CRLineStudy* study : LayerStudies(chart, layer)) {
            names << study->GetTitle();
            // emplace leaves an existing entry alone, so the first study met supplies the title
            // and icon of its kind.
            kinds.emplace(study->GetKind(), study);
        }
        return names;
    });
    m_typeList = ChartDialogs::MakeTypeList(this, chart);
    for (const auto& [kind, study] : kinds) {
        // The title is shown, but the kind is what ReadChoices returns; rows are sorted by kind,
        // not by title.
        ChartDialogs::AddTypeRow(m_typeList, study->GetTitle(), QString::fromUtf8(kind));
        if (kind.contains("Symbol"))
            if (const lsShapeText* text = FirstText(study))
                m_typeList->topLevelItem(m_typeList->topLevelItemCount() - 1)
                    ->setIcon(0, SymbolIcon(*text, chart->Context()));
    }

    const int width = m_scopeTree->width();
    // The tree is 230 wide, so each column gets 114 and 2 pixels remain, as they do beside the
    // type column.
    m_scopeTree->setColumnWidth(0, width / 2 - 1);
    m_scopeTree->setColumnWidth(1, width / 2 - 1);
    m_typeList->setColumnWidth(0, width - 2);

    auto* bar = new QWidget(this);
    // bottom() is the last row inside the list, 269, so the bar starts at 279, leaving 9 free
    // rows.
    bar->setGeometry(8, m_typeList->geometry().bottom() + 1 + 9, width, 30);
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(32, 0, 32, 0);
    auto* ok = new QPushButton(module->tr("C0049Ok"), bar);
    auto* cancel = new QPushButton(module->tr("C0007Cancel"), bar);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    connect(ok, &QPushButton::clicked, this, &DeleteByTypeDialog::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected after the rows are in place, so filling the list does not reach OnCheckItem.
    connect(m_typeList, &QTreeWidget::itemChanged, this, &DeleteByTypeDialog::OnCheckItem);
    setFixedSize(250, 320);
}
