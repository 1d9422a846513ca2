#include "modules/chart/trade/tradepropdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

namespace {
QPalette FormPalette()
{
    QPalette p;
    for (QPalette::ColorGroup g : { QPalette::Active, QPalette::Inactive }) {
        p.setColor(g, QPalette::Button, QColor(224, 223, 227));
        p.setColor(g, QPalette::Light, Qt::white);
        p.setColor(g, QPalette::Dark, QColor(112, 111, 113));
        p.setColor(g, QPalette::Mid, QColor(149, 149, 151));
        p.setColor(g, QPalette::Text, Qt::black);
        p.setColor(g, QPalette::ButtonText, Qt::black);
        p.setColor(g, QPalette::BrightText, Qt::white);
        p.setColor(g, QPalette::Base, Qt::white);
        p.setColor(g, QPalette::Window, Qt::white);
        p.setColor(g, QPalette::Shadow, Qt::black);
        p.setColor(g, QPalette::Highlight, QColor(0, 0, 128));
        p.setColor(g, QPalette::HighlightedText, Qt::white);
    }
    p.setColor(QPalette::Active, QPalette::Midlight, QColor(239, 239, 241));
    p.setColor(QPalette::Inactive, QPalette::Midlight, Qt::white);
    p.setColor(QPalette::Active, QPalette::Link, Qt::black);
    p.setColor(QPalette::Active, QPalette::LinkVisited, Qt::black);
    p.setColor(QPalette::Inactive, QPalette::Link, QColor(0, 0, 255));
    p.setColor(QPalette::Inactive, QPalette::LinkVisited, QColor(255, 0, 255));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    return p;
}

QFrame* Frame(QWidget* parent, int x, int y)
{
    auto* frame = new QFrame(parent);
    frame->setGeometry(x, y, 50, 15);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Plain);
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, QColor(4, 4, 4));
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::ButtonText, Qt::white);
    frame->setPalette(p);
    return frame;
}

template <class W> W* Make(QWidget* parent, int x, int y, int w, int h)
{
    auto* widget = new W(parent);
    widget->setGeometry(x, y, w, h);
    return widget;
}
} // namespace

TradePropDlg::TradePropDlg(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QScrollArea(parent)
{
    if (flags)
        setWindowFlags(flags);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("TradePropDlg"));
    setPalette(FormPalette());

    statusGroup = Make<QGroupBox>(this, 5, 50, 190, 100);
    activeLineStyle = Make<QComboBox>(statusGroup, 99, 16, 85, 17);
    pendingLineStyle = Make<QComboBox>(statusGroup, 99, 35, 85, 17);
    removedLineStyle = Make<QComboBox>(statusGroup, 99, 55, 85, 17);
    doneLineStyle = Make<QComboBox>(statusGroup, 99, 73, 85, 17);
    pendingCheck = Make<QCheckBox>(statusGroup, 6, 35, 80, 20);
    removedCheck = Make<QCheckBox>(statusGroup, 6, 53, 80, 20);
    doneCheck = Make<QCheckBox>(statusGroup, 6, 72, 80, 20);
    activeCheck = Make<QCheckBox>(statusGroup, 6, 15, 80, 20);
    showOrders = Make<QCheckBox>(this, 4, 24, 190, 20);
    sellLabel = Make<QLabel>(this, 8, 192, 130, 16);
    showPositions = Make<QCheckBox>(this, 4, 5, 190, 20);
    buyPlaceholder = Frame(this, 140, 172);
    sellPlaceholder = Frame(this, 140, 192);
    orderColourGroup = Make<QGroupBox>(this, 5, 215, 190, 100);
    activeLabel = Make<QLabel>(this, 8, 235, 130, 16);
    pendingLabel = Make<QLabel>(this, 8, 255, 130, 16);
    removedLabel = Make<QLabel>(this, 8, 275, 130, 16);
    doneLabel = Make<QLabel>(this, 8, 295, 130, 16);
    donePlaceholder = Frame(this, 140, 295);
    removedPlaceholder = Frame(this, 140, 275);
    pendingPlaceholder = Frame(this, 140, 255);
    activePlaceholder = Frame(this, 140, 235);
    titlesGroup = Make<QGroupBox>(this, 5, 320, 190, 104);
    accountCheck = Make<QCheckBox>(this, 9, 340, 190, 20);
    instrumentCheck = Make<QCheckBox>(this, 9, 360, 190, 20);
    lotCheck = Make<QCheckBox>(this, 9, 380, 190, 20);
    priceCheck = Make<QCheckBox>(this, 9, 400, 190, 20);
    for (int i = 0; i < 4; ++i)
        spareFrames[i] = Frame(this, 144, 514 + 20 * i);
    lineColourGroup = Make<QGroupBox>(this, 5, 153, 190, 60);
    buyLabel = Make<QLabel>(this, 8, 172, 130, 16);

    languageChange();
    resize(QSize(205, 600).expandedTo(minimumSizeHint()));
    connect(showOrders, &QCheckBox::clicked, this, &TradePropDlg::changeOrdersGroupState);
}

void TradePropDlg::languageChange()
{
    setWindowTitle(tr("TradePropDlg"));
    statusGroup->setTitle(tr("Orders statuses/styles"));
    for (QCheckBox* box : { pendingCheck, removedCheck, doneCheck, activeCheck })
        box->setText(tr("checkBox9"));
    showOrders->setText(tr("Show orders"));
    sellLabel->setText(tr("\"Sell\" line color"));
    showPositions->setText(tr("Show positions"));
    orderColourGroup->setTitle(tr("Order colors"));
    activeLabel->setText(tr("\"Active\" line color"));
    pendingLabel->setText(tr("\"Pending\" line color"));
    removedLabel->setText(tr("\"Removed\" line color"));
    doneLabel->setText(tr("\"Done\" line color"));
    titlesGroup->setTitle(tr("Tittles"));
    accountCheck->setText(QString());
    instrumentCheck->setText(tr("Instrument"));
    lotCheck->setText(tr("Lot"));
    priceCheck->setText(tr("Price"));
    lineColourGroup->setTitle(tr("Tittles"));
    buyLabel->setText(tr("\"Buy\" line color"));
}

void TradePropDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QScrollArea::changeEvent(event);
}

// The form binds no setting; the page gives these slots their work.
void TradePropDlg::changeOrdersGroupState() { }
void TradePropDlg::changeBuyColor() { }
void TradePropDlg::changeSellColor() { }
void TradePropDlg::changeActiveColor() { }
void TradePropDlg::changePendingColor() { }
void TradePropDlg::changeRemoveColor() { }
void TradePropDlg::changeDoneColor() { }
