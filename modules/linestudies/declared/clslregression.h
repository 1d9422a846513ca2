#pragma once

#include "modules/linestudies/objects/cbaseclassls.h"

// A linear regression channel: a kind declared by name only. Nothing creates it; it answers every operation
// as the base does, with no control points and no shapes, and its page slots do nothing.
class CLSLRegression : public CBaseClassLS
{
    Q_OBJECT
public:
    using CBaseClassLS::CBaseClassLS;
    ~CLSLRegression() override;

public slots:
    void changeShowLines(bool) { }
};
