#pragma once

#include "modules/linestudies/objects/cbaseclassls.h"

// A channel of parallel lines: a kind declared by name only. Nothing creates it; it answers every operation
// as the base does, with no control points and no shapes, and its page slots do nothing.
class CLSChannel : public CBaseClassLS
{
    Q_OBJECT
public:
    using CBaseClassLS::CBaseClassLS;
    ~CLSChannel() override;

public slots:
    void changeShowLines(bool) { }
};
