#pragma once

#include "modules/linestudies/objects/cbaseclassls.h"

// A text placed on the chart: a kind declared by name only. Nothing creates it; it answers every operation as
// the base does, with no control points and no shapes, and its page slots do nothing.
class CLSText : public CBaseClassLS
{
    Q_OBJECT
public:
    using CBaseClassLS::CBaseClassLS;
    ~CLSText() override;

public slots:
    void changeFont(int) { }
    void changeFontParam(bool) { }
};
