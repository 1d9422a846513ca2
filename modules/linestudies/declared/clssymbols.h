#pragma once

#include "modules/linestudies/objects/cbaseclassls.h"

// A symbol placed on the chart: a kind declared by name only. Nothing creates it; it answers every operation
// as the base does, with no control points and no shapes, and its page slots do nothing.
class CLSSymbols : public CBaseClassLS
{
    Q_OBJECT
public:
    using CBaseClassLS::CBaseClassLS;
    ~CLSSymbols() override;

public slots:
    void changeSize(int) { }
};
