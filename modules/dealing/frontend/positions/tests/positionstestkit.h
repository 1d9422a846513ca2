#pragma once

// An account session fed the way the dealing server feeds it: the user information, the
// instruments and the positions as XML messages, the execution settings and the quotes.

#include "api/transportrecords.h"
#include "framework/l10n/ctranslatemanager.h"
#include "framework/module/cmodule.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/module/dealingtexts.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/tests/sessiontestkit.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTranslator>
#include <QtEndian>

#include <cstring>
#include <memory>

namespace PositionsTest {

// The dealing desk's built-in English texts, as the core hands them to the module.
class DealingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* key, const char*, int) const override
    {
        if (!context || !key || std::strcmp(context, "CTranslateDunmere") != 0)
            return QString();
        for (size_t i = 0; i < kDealingTextCount; ++i)
            if (std::strcmp(kDealingTexts[i].key, key) == 0)
                return QString::fromUtf8(kDealingTexts[i].text);
        return QString();
    }
};

inline void InstallTexts(DealingTranslator& translator)
{
    QCoreApplication::installTranslator(&translator);
    GetModule()->SetProvider(CModule::TranslateManagerType,
        std::make_shared<CTranslateManager>(QStringLiteral("CTranslateDunmere")));
}

// The last chunk of an 8-bit XML message of that sub-note that answers no request.
inline QByteArray XmlChunk(int subNote, const QByteArray& text)
{
    QByteArray head(15, 0);
    qToLittleEndian<qint32>(-1, head.data());
    qToLittleEndian<qint32>(subNote, head.data() + 8);
    head[12] = 1;
    qToLittleEndian<quint16>(quint16(text.size()), head.data() + 13);
    return head + text;
}

inline void Feed(CIdsObject& session, int type, const QByteArray& body)
{
    CIdsStreamPacket packet = SessionTest::Received(type, body);
    session.ReciveIDSMessage(packet, DataConnect);
}

inline void Account(CIdsObject& session, const QByteArray& attributes)
{
    Feed(session, 216, XmlChunk(2, "<File " + attributes + "/>"));
}

// EUR (id 1, 4 digits, minimum lot 1,000, minimum limit distance 1), JPY (id 2, 2 digits) and
// GBP (id 3, 4 digits); every alias holds "USD" as the panel highlights it.
inline void Instruments(CIdsObject& session)
{
    Feed(session, 216,
        XmlChunk(22,
            "<File><InstrList>"
            "<InstrItem Id=\"EUR\" CrossQuote=\"\" Divider=\"10000\" Reverse=\"1\" InstrId=\"1\" "
            "BaseVal=\"EUR\" "
            "QuoteVal=\"USD\" Alias=\"EUR/USD\" NumDigits=\"4\" MinLot=\"1000\" MaxLot=\"500000\" "
            "MaxLotDeal=\"100000\" "
            "StepLot=\"1000\" MinLimitPL=\"1\"/>"
            "<InstrItem Id=\"JPY\" CrossQuote=\"\" Divider=\"100\" Reverse=\"0\" InstrId=\"2\" "
            "BaseVal=\"USD\" "
            "QuoteVal=\"JPY\" Alias=\"USD/JPY\" NumDigits=\"2\" MinLot=\"1000\" StepLot=\"1000\" "
            "MinLimitPL=\"1\"/>"
            "<InstrItem Id=\"GBP\" CrossQuote=\"\" Divider=\"10000\" Reverse=\"1\" InstrId=\"3\" "
            "BaseVal=\"GBP\" "
            "QuoteVal=\"USD\" Alias=\"GBP/USD\" NumDigits=\"4\" MinLot=\"1000\" StepLot=\"1000\" "
            "MinLimitPL=\"1\"/>"
            "</InstrList></File>"));
}

// The whole list of open positions, as the server sends it after every change, bound to the
// instruments as a refreshed instrument list binds them.
inline void Positions(CIdsObject& session, const QByteArray& items)
{
    Feed(session, 216, XmlChunk(3, "<PositionsList>" + items + "</PositionsList>"));
    Instruments(session);
}

// Frame 185: actual price or a range, with its bounds.
inline void MarketRanges(CIdsObject& session, short range, unsigned short bottom, unsigned short top)
{
    QByteArray body(12, 0);
    qToLittleEndian<qint32>(1, body.data());
    qToLittleEndian<quint16>(1, body.data() + 4);
    qToLittleEndian<qint16>(range, body.data() + 6);
    qToLittleEndian<quint16>(bottom, body.data() + 8);
    qToLittleEndian<quint16>(top, body.data() + 10);
    Feed(session, 185, body);
}

// A quote of the instrument; time 0 is no quote yet.
inline void Quote(CIdsObject& session, int instrumentId, double close, long long time = 1700000000)
{
    instruments::Item* item = session.getInstrumentForId(instrumentId);
    if (!item)
        return;
    zqtrUpdateQuote update {};
    update.candle.time = time;
    update.candle.close = close;
    session.ChangeQuote(item);
    item->SetQuote(&update);
    session.ChangeQuote(item);
}

} // namespace PositionsTest
