#pragma once

#include "modules/linestudies/objects/cbaseclassls.h"

// Fibonacci time zones: a kind declared by name only. Nothing creates it; it answers every operation as the
// base does, with no control points and no shapes, and its page slots do nothing.
class CLSFiboZone : public CBaseClassLS
{
    Q_OBJECT
public:
    using CBaseClassLS::CBaseClassLS;
    ~CLSFiboZone() override;

public slots:
    void comboChange(int) { }
    void comboAlligmentChange(int) { }
};
