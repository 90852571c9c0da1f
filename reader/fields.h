// Weaving and separating the two fields of an interlaced frame. Pictures are 24-bit, and where a function takes several
// they are of one size. Rows count as a DIB stores them, from the bottom.
#pragma once

#include "platform/base/dib.h"

namespace lumox::reader {

enum class Field { Even, Odd };

// In each whole pair of rows, the row of `field` in `target` takes the pair's other row from `source`.
void InterleaveFields(DibView target, DibView source, Field field);

// Each of the two gets one field of `frame`, with every row written twice.
void SplitFields(DibView frame, DibView even, DibView odd);
// Rows 2k and 2k + 1 of `frame` become row 2k of `even` and row 2k of `odd`.
void MergeFields(DibView even, DibView odd, DibView frame);
// A picture of one field's rows. Empty when it has none, or memory is short.
GlobalBlock ExtractField(DibView frame, Field field);

}  // namespace lumox::reader
