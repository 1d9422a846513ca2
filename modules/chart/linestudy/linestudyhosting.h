#pragma once

class CRIndicator;
class CRPrimitive;

// Which drawing-tool objects the lines of a chart host: those the core lists with a group's
// arrays.
class LineStudyHosting
{
public:
    // Hosts the objects the core lists for each line of the group that the line does not host
    // yet. A line without studies does not end the request: the next line is asked too.
    static void Request(CRIndicator& group);
};
