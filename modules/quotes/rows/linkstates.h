#pragma once

#include <QObject>
#include <QSet>

namespace Common {
class CommonInstrument;
}

namespace model {

// Which instruments' price links are down, as the link tells each instrument's subscription.
// Their rows show the last price as not live and offer no deal on it.
class LinkStates : public QObject
{
    Q_OBJECT
public:
    bool IsLive(const Common::CommonInstrument* instrument) const;
    void Set(const Common::CommonInstrument* instrument, bool live);
    // The instrument left the storage: a later one is live until its link says otherwise.
    void Forget(const Common::CommonInstrument* instrument);

signals:
    void Changed(const Common::CommonInstrument* instrument);

private:
    QSet<const Common::CommonInstrument*> m_down;
};

} // namespace model
