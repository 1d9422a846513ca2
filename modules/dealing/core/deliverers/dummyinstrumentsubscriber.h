#pragma once

#include "modules/dealing/core/deliverers/instrumentsubscriber.h"

namespace IdsModule {

// Subscribes nothing; no descriptions.
class DummyInstrumentSubscriber : public InstrumentSubscriber
{
public:
    void AddSubscribeInstrument(instruments::Item*, const QString&, const char*) const override { }
    void DelSubscribeInstrument(instruments::Item*, const QString&, const char*) const override { }
    QString GetInstrumentDescription(const QString&) const override { return QString(); }
};

} // namespace IdsModule
