#include "modules/chart/trade/ctradepropwidget.h"

#include "common/fonts/widgetfunctions.h"
#include "modules/chart/dialogs/cmyframe.h"
#include "modules/chart/geometry/chartutil.h"
#include "modules/chart/trade/tradeprop.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace {
// Index 0-4 for the stored line types 1-5; anything else shows as the first, solid.
int StyleIndex(int lineType)
{
    return lineType >= 1 && lineType <= 5 ? lineType - 1 : 0;
}

QColor SwatchColour(const CMyFrame* swatch)
{
    return swatch->palette().brush(swatch->backgroundRole()).color();
}
} // namespace

CTradePropWidget::CTradePropWidget(
    QWidget* parent, void* chart, TradeProp* settings, const QColor& background)
    : TradePropDlg(parent)
    , m_chart(chart)
{
    if (!settings)
        return;
    m_bound = true;
    const QString* t = settings->texts;
    auto swatch = [this](int y, const QString& tip, const QColor& colour) {
        auto* frame = new CMyFrame(this);
        frame->setGeometry(140, y, 50, 15);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Plain);
        frame->setAutoFillBackground(true);
        frame->setToolTip(tip);
        SetBackgroundColor(frame, colour);
        return frame;
    };
    buySwatch = swatch(172, t[34], settings->BuyColor);
    sellSwatch = swatch(192, t[35], settings->SellColor);
    activeSwatch = swatch(235, t[36], settings->ActiveColor);
    pendingSwatch = swatch(255, t[37], settings->PendingColor);
    removedSwatch = swatch(275, t[38], settings->RemovedColor);
    doneSwatch = swatch(295, t[39], settings->DoneColor);

    struct Bound
    {
        QCheckBox* box;
        const QString& text;
        const QString& tip;
        bool on;
    };
    const Bound boxes[] = { { showPositions, t[1], t[22], settings->ShowPositionsOnChart },
        { showOrders, t[2], t[23], settings->ShowOrdersOnChart },
        { activeCheck, t[5], t[26], settings->ShowOrderActive },
        { pendingCheck, t[6], t[27], settings->ShowOrderStandby },
        { removedCheck, t[7], t[28], settings->ShowOrderCancelled },
        { doneCheck, t[8], t[29], settings->ShowOrderDone },
        { accountCheck, t[18], t[41], settings->ShowAccount },
        { instrumentCheck, t[19], t[42], settings->ShowInstr }, { lotCheck, t[20], t[43], settings->ShowLot },
        { priceCheck, t[21], t[44], settings->ShowPrice } };
    for (const Bound& b : boxes) {
        b.box->setText(b.text);
        b.box->setToolTip(b.tip);
        b.box->setChecked(b.on);
    }

    const std::pair<QComboBox*, int> styles[] = { { activeLineStyle, settings->ActiveOrderLineType },
        { pendingLineStyle, settings->StandbyLineType }, { removedLineStyle, settings->CancelledLineType },
        { doneLineStyle, settings->DoneLineType } };
    for (int i = 0; i < 4; ++i) {
        QComboBox* combo = styles[i].first;
        combo->addItems(settings->lineStyleNames);
        combo->setCurrentIndex(StyleIndex(styles[i].second));
        combo->setToolTip(t[30 + i]);
    }

    statusGroup->setTitle(t[4]);
    lineColourGroup->setTitle(t[9]);
    buyLabel->setText(t[10]);
    sellLabel->setText(t[11]);
    orderColourGroup->setTitle(t[12]);
    activeLabel->setText(t[13]);
    pendingLabel->setText(t[14]);
    removedLabel->setText(t[15]);
    doneLabel->setText(t[16]);
    titlesGroup->setTitle(t[17]);

    connect(buySwatch, &CMyFrame::mousePressed, this, &TradePropDlg::changeBuyColor);
    connect(sellSwatch, &CMyFrame::mousePressed, this, &TradePropDlg::changeSellColor);
    connect(activeSwatch, &CMyFrame::mousePressed, this, &TradePropDlg::changeActiveColor);
    connect(pendingSwatch, &CMyFrame::mousePressed, this, &TradePropDlg::changePendingColor);
    connect(removedSwatch, &CMyFrame::mousePressed, this, &TradePropDlg::changeRemoveColor);
    connect(doneSwatch, &CMyFrame::mousePressed, this, &TradePropDlg::changeDoneColor);
    statusGroup->setEnabled(showOrders->isChecked());

    SetBackgroundColor(viewport(), background);
    SetBackgroundColor(this, background);
    SetBackgroundColor(parent, background);
    for (QWidget* w : std::initializer_list<QWidget*> { statusGroup, lineColourGroup, orderColourGroup,
             titlesGroup, buyLabel, sellLabel, activeLabel, pendingLabel, removedLabel, doneLabel })
        SetBackgroundColor(w, background);
    for (const Bound& b : boxes)
        SetBackgroundColor(b.box, background);
    for (const std::pair<QComboBox*, int>& s : styles)
        Common::ComputeMinmimumDropDown(s.first, 10, -1, -1);
}

CTradePropWidget::~CTradePropWidget()
{
    delete buySwatch;
    delete sellSwatch;
    delete activeSwatch;
    delete pendingSwatch;
    delete removedSwatch;
    delete doneSwatch;
}

void CTradePropWidget::Get(TradeProp* settings) const
{
    settings->ShowPositionsOnChart = showPositions->isChecked();
    settings->ShowOrdersOnChart = showOrders->isChecked();
    settings->ShowOrderActive = activeCheck->isChecked();
    settings->ShowOrderStandby = pendingCheck->isChecked();
    settings->ShowOrderCancelled = removedCheck->isChecked();
    settings->ShowOrderDone = doneCheck->isChecked();
    settings->ShowAccount = accountCheck->isChecked();
    settings->ShowInstr = instrumentCheck->isChecked();
    settings->ShowLot = lotCheck->isChecked();
    settings->ShowPrice = priceCheck->isChecked();
    // An empty box (a bare form) counts as its first entry: a line type of 0 draws no pen.
    auto type = [](const QComboBox* combo) { return qMax(combo->currentIndex(), 0) + 1; };
    settings->ActiveOrderLineType = type(activeLineStyle);
    settings->StandbyLineType = type(pendingLineStyle);
    settings->CancelledLineType = type(removedLineStyle);
    settings->DoneLineType = type(doneLineStyle);
    if (!m_bound)
        return;
    settings->BuyColor = SwatchColour(buySwatch);
    settings->SellColor = SwatchColour(sellSwatch);
    settings->ActiveColor = SwatchColour(activeSwatch);
    settings->PendingColor = SwatchColour(pendingSwatch);
    settings->RemovedColor = SwatchColour(removedSwatch);
    settings->DoneColor = SwatchColour(doneSwatch);
}

void CTradePropWidget::languageChange()
{
    if (!m_bound)
        TradePropDlg::languageChange();
}

void CTradePropWidget::changeOrdersGroupState()
{
    statusGroup->setEnabled(showOrders->isChecked());
}

void CTradePropWidget::PickColour(CMyFrame* swatch)
{
    const QColor colour = QColorDialog::getColor(
        SwatchColour(swatch), this, QStringLiteral("Color dialog"), QColorDialog::DontUseNativeDialog);
    if (colour.isValid())
        SetBackgroundColor(swatch, colour);
}

void CTradePropWidget::changeBuyColor()
{
    PickColour(buySwatch);
}

void CTradePropWidget::changeSellColor()
{
    PickColour(sellSwatch);
}

void CTradePropWidget::changeActiveColor()
{
    PickColour(activeSwatch);
}

void CTradePropWidget::changePendingColor()
{
    PickColour(pendingSwatch);
}

void CTradePropWidget::changeRemoveColor()
{
    PickColour(removedSwatch);
}

void CTradePropWidget::changeDoneColor()
{
    PickColour(doneSwatch);
}
