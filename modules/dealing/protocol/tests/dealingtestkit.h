#pragma once

// What the dealing protocol tests share: the fixtures the Python script wrote, the values it
// states for them, the link's frame reading loop, a session's instruments and a recording emitter.

#include "modules/dealing/api/orderrecords.h"
#include "modules/dealing/api/positionrecords.h"
#include "modules/dealing/core/deliverers/dummyinstrumentsubscriber.h"
#include "modules/dealing/core/deliverers/idsinstrumentsinfodeliverer.h"
#include "modules/dealing/core/deliverers/idsstateinfodeliverer.h"
#include "modules/dealing/core/events/positioneventsemitter.h"
#include "modules/dealing/core/instruments/list.h"
#include "modules/dealing/protocol/tests/framereader.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstring>
#include <string>
#include <vector>

namespace DealingTest {

inline QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(ZQ_DEALING_FIXTURES "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The values the script states: fixture -> record index -> field -> value text.
inline QMap<QString, QMap<int, QMap<QString, QString>>> expected()
{
    QMap<QString, QMap<int, QMap<QString, QString>>> out;
    for (const QByteArray& line : fixture(QStringLiteral("expected.txt")).split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() < 4)
            continue;
        QString value = QString::fromUtf8(line.mid(parts[0].size() + parts[1].size() + parts[2].size() + 3));
        if (value.startsWith(QLatin1Char('\'')) || value.startsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        out[QString::fromUtf8(parts[0])][parts[1].toInt()][QString::fromUtf8(parts[2])] = value;
    }
    return out;
}

inline QByteArray frameBytes(int type, const QByteArray& body)
{
    QByteArray out;
    out.append(char(type)).append(char(body.size() & 0xff)).append(char(body.size() >> 8)).append(body);
    if (type != 38)
        out.append(char(type));
    return out;
}

// A session's instruments, filled from the script's instruments packet, as the deliverers see them.
class Session : public IdsModule::IdsInstrumentsInfoDeliverer, public IdsModule::IdsStateInfoDeliverer
{
public:
    Session()
        : m_list(nullptr, std::make_shared<IdsModule::DummyInstrumentSubscriber>())
    {
        const QByteArray body = fixture(QStringLiteral("instruments_90.bin"));
        m_list.fillArray(body.constData(), int(body.size()), nullptr);
    }
    instruments::Item* getInstrumentForId(int id) const override { return m_list.getInstrumentForId(id); }
    bool IsNotWaitInitialization() const override { return m_loggedIn; }
    bool IsLogIn() const override { return m_loggedIn; }
    void setLoggedIn(bool loggedIn) { m_loggedIn = loggedIn; }
    instruments::List& list() { return m_list; }

private:
    instruments::List m_list;
    bool m_loggedIn = true;
};

// Every event as code, instrument id and the record's bytes.
class RecordingEmitter : public IdsModule::PositionEventsEmitter
{
public:
    struct Event
    {
        int code;
        int instrument;
        QByteArray record;
    };
    void EmitPositionEvent(zqdPosition& record, int event) const override
    {
        m_events.push_back({ event, record.instrument.id,
            QByteArray(reinterpret_cast<const char*>(&record), sizeof record) });
    }
    void EmitOrderEvent(zqdOrder& record, int event) const override
    {
        m_events.push_back({ event, record.instrument.id,
            QByteArray(reinterpret_cast<const char*>(&record), sizeof record) });
    }
    // "16011:5 16008:5" and so on.
    QString codes() const
    {
        QStringList out;
        for (const Event& e : m_events)
            out << QStringLiteral("%1:%2").arg(e.code).arg(e.instrument);
        return out.join(QLatin1Char(' '));
    }
    std::vector<Event>& events() const { return m_events; }

private:
    mutable std::vector<Event> m_events;
};

} // namespace DealingTest
