#pragma once

#include "api/datapointrecords.h"
#include "modules/quotes/rows/modeldirectedquote.h"
#include "modules/quotes/rows/modelquote.h"
#include "modules/quotes/rows/modeltimedquote.h"
#include "services/instruments/storage/commoninstrument.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;
struct zqdChangePos;

namespace model {

// One row of the quotes table: follows an instrument's mid quote and the day's high, low and
// open, and keeps every text the table shows of it.
class Item : public QObject
{
    Q_OBJECT
public:
    using DirectedQuote = Table::ModelDirectedQuote<Table::ModelQuote>;
    using TimedDirectedQuote = Table::ModelTimedQuote<DirectedQuote>;
    using TimedQuote = Table::ModelTimedQuote<Table::ModelQuote>;

    Item(const Common::CommonInstrument* instrument, QWidget* parent);
    ~Item() override;

    const Common::CommonInstrument* GetInstrument() const { return m_instrument; }
    const Common::CommonInstrument* Instrument() const { return m_instrument; }
    void ReplaceInstrument(const Common::CommonInstrument* instrument);
    void UpdateInstrument();
    void UpdateExtremums();
    QTimer& HighlightTimer() { return m_timer; }

    QString leftImage() const { return m_leftImage; }
    QString rightImage() const { return m_rightImage; }
    QString description() const { return m_description; }
    QString middle() const { return m_middle.GetQuote(); }
    QString middleChange() const { return m_middleChange.GetQuote(); }
    QString previous1Middle() const { return m_previous1Middle.GetQuote(); }
    QString previous2Middle() const { return m_previous2Middle.GetQuote(); }
    QString highMiddle() const { return m_highMiddle.GetQuote(); }
    QString lowMiddle() const { return m_lowMiddle.GetQuote(); }
    QString openMiddle() const { return m_openMiddle.GetQuote(); }
    QString middleTime() const { return m_middle.GetTimeText(); }
    QString highMiddleGMT() const { return m_highMiddle.GetTimeText(); }
    QString lowMiddleGMT() const { return m_lowMiddle.GetTimeText(); }
    QString middleDirection() const { return m_middle.GetArrowDirection(); }
    QString previous1MiddleDirection() const { return m_previous1Middle.GetArrowDirection(); }
    QString previous2MiddleDirection() const { return m_previous2Middle.GetArrowDirection(); }
    QString highMiddleDirection() const { return m_highMiddle.GetArrowDirection(); }
    QString middleBackgroundDirection() const { return m_middle.GetBackgroundDirection(); }
    QString previous1MiddleBackgroundDirection() const { return m_previous1Middle.GetBackgroundDirection(); }
    QString previous2MiddleBackgroundDirection() const { return m_previous2Middle.GetBackgroundDirection(); }
    QString highMiddleBackgroundDirection() const { return m_highMiddle.GetBackgroundDirection(); }

    // Each writes the text only when it differs, then announces the change (at the end of the
    // quote, highlight or digits change that writes it: one announcement a change of the row).
    void setQuote(double value, QString& text);
    void setQuote(const QString& value, QString& text);
    void setTime(const QDateTime& time, QString& text);
    void setDirection(Common::QuoteDirection direction, QString& arrow, QString& background);
    void setDirection(const QString& name, QString& arrow, QString& background);
    void setDescription(const QString& value) { setData(value, m_description); }
    void setLeftImage(const QString& value) { setData(value, m_leftImage); }
    void setRightImage(const QString& value) { setData(value, m_rightImage); }
    void setData(const QString& value, QString& text);

    // The module has a working dealing account.
    bool logined() const;
    // False while the instrument's price link is down: the price is an old one and no deal is offered.
    bool live() const;
    bool isPositionExists() const;
    // False without an active account; the record is filled from zero.
    bool CreateChangePosition(zqdChangePos& record, bool close) const;
    void ItemContextMenuClicked(int x, int y);
    // Detaches the row from its view and instrument and deletes it on the next turn of the loop.
    void DeleteLater();

public slots:
    void MakeDeal();
    void ChangeDeal();
    void CloseDeal();
    void ItemDoubleClick();

    void OnQuoteChanged(const coreCalcDpa& candle, Common::QuoteDirection direction = Common::QuoteUnchanged);
    // The highlight timer fired: the background marks go, the arrows stay.
    void OnQuoteChanged();
    // The feed's digits of the instrument changed: every value is written again with them.
    void OnDigitsChanged();
    void OnLinkChanged(const Common::CommonInstrument* instrument);

signals:
    void dataChanged();

private:
    // While one lives, the row's writes are announced once, when the last one goes: each
    // announcement has the table measure and repaint the whole row.
    class Changing
    {
    public:
        explicit Changing(Item& item);
        ~Changing();
        Changing(const Changing&) = delete;
        Changing& operator=(const Changing&) = delete;

    private:
        Item& m_item;
    };

    void SendPosition(unsigned message, bool close) const;
    QString ValueText(double value) const;

    const Common::CommonInstrument* m_instrument = nullptr;
    QPointer<QWidget> m_view;
    QTimer m_timer;
    QString m_leftImage;
    QString m_rightImage;
    QString m_description;
    TimedDirectedQuote m_middle;
    Table::ModelQuote m_middleChange;
    DirectedQuote m_previous1Middle;
    DirectedQuote m_previous2Middle;
    TimedDirectedQuote m_highMiddle;
    TimedQuote m_lowMiddle;
    Table::ModelQuote m_openMiddle;
    // The decimals of the row's prices: the feed's for its instrument.
    int m_digits = 0;
    // A failed request, or a high still unknown, is asked again after a second at the earliest.
    QElapsedTimer m_lastRequest;
    bool m_retryLater = false;
    int m_changing = 0;
    bool m_changed = false;
};

} // namespace model
