/*
 * Moves whole rows between pictures by the parity of their number; MergeFields puts back together
 * what SplitFields took apart.
 */
#include "reader/fields.h"

#include <algorithm>

namespace lumox::reader {
namespace {

int FirstRowOf(Field field) {
    return field == Field::Even ? 0 : 1;
}

void CopyRow(DibView source, int sourceRow, DibView target, int targetRow) {
    // The source's stride sets the length, so the target's rows must be at least as long.
    std::copy_n(source.Row(sourceRow), source.Stride(), target.Row(targetRow));
}

}  // namespace

void InterleaveFields(DibView target, DibView source, Field field) {
    const int offset = FirstRowOf(field);
    // For Even, target row 0 takes source row 1; for Odd, target row 1 takes source row 0. An
    // unpaired last row keeps what it had.
    for (int pair = 0; pair + 1 < target.Height(); pair += 2) CopyRow(source, pair + 1 - offset, target, pair + offset);
}

void SplitFields(DibView frame, DibView even, DibView odd) {
    const int height = frame.Height();
    for (int y = 0; y < height; ++y) {
        const int pair = y - y % 2;
        CopyRow(frame, pair, even, y);
        // The last pair of an odd height has no odd row, so the one before it stands in.
        CopyRow(frame, pair + 1 < height ? pair + 1 : std::max(pair - 1, 0), odd, y);
    }
}

void MergeFields(DibView even, DibView odd, DibView frame) {
    for (int y = 0; y < frame.Height(); ++y) CopyRow(y % 2 == 0 ? even : odd, y - y % 2, frame, y);
}

GlobalBlock ExtractField(DibView frame, Field field) {
    const int firstRow = FirstRowOf(field);
    // Of 5 rows, Even has (5 + 1) / 2 = 3 and Odd has 5 / 2 = 2.
    const int height = (frame.Height() + 1 - firstRow) / 2;
    GlobalBlock result = AllocDib({frame.Width(), height});
    if (!result) return {};
    for (int y = 0; y < height; ++y) CopyRow(frame, firstRow + 2 * y, result, y);
    return result;
}

}  // namespace lumox::reader
