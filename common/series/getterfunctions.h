#pragma once

// Window functions on a getter; indices are taken by their absolute value. 1 on success, 0 when
// an index lies outside the series.

#include "common/series/getter.h"

namespace Common {
namespace DataArray {

int Ref(const Getter& g, int i, int k, double* out);
int HHV(const Getter& g, int i, int n, double* out);
int ROC(const Getter& g, int i, int n, double* out);

} // namespace DataArray

// True for the names of the fields a chart shows as values.
bool isShowField(const char* name);

} // namespace Common
