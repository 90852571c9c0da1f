/*
 * Checks the splitting, merging, weaving and extraction of interlaced fields, and the test for
 * sequence-list paths. Each picture is built from a list of row values, goes through the field
 * functions as a bitmap block, and is read back as a list, so an expectation shows which source
 * row ended up where. Five rows are used so that the last one has no partner.
 */
#include <gmock/gmock.h>

#include "reader/fields.h"
#include "reader/file_kinds.h"

namespace lumox::reader {
namespace {

using testing::ElementsAre;

// One pixel wide, with each row's value in its blue channel.
GlobalBlock Column(const std::vector<uint8_t>& rows) {
    GlobalBlock block = AllocDib({1, static_cast<int>(rows.size())});
    for (int y = 0; y < DibView(block).Height(); ++y) *DibView(block).Row(y) = rows[y];
    return block;
}

std::vector<int> RowsOf(DibView dib) {
    std::vector<int> rows(dib.Height());
    for (int y = 0; y < dib.Height(); ++y) rows[y] = *dib.Row(y);
    return rows;
}

TEST(FieldsTest, InterleavingTakesTheOtherRowOfEachWholePair) {
    const GlobalBlock source = Column({10, 11, 12, 13, 14});
    const GlobalBlock even = Column({0, 1, 2, 3, 4});
    const GlobalBlock odd = Column({0, 1, 2, 3, 4});
    InterleaveFields(even, source, Field::Even);
    InterleaveFields(odd, source, Field::Odd);
    // Row 0 takes source row 1 and row 2 takes source row 3. Row 4 has no partner, so it keeps its
    // 4.
    EXPECT_THAT(RowsOf(even), ElementsAre(11, 1, 13, 3, 4));
    EXPECT_THAT(RowsOf(odd), ElementsAre(0, 10, 2, 12, 4));
}

TEST(FieldsTest, MergingUndoesSplitting) {
    const GlobalBlock even = AllocDib({1, 5});
    const GlobalBlock odd = AllocDib({1, 5});
    SplitFields(Column({1, 2, 3, 4, 5}), even, odd);
    EXPECT_THAT(RowsOf(even), ElementsAre(1, 1, 3, 3, 5));
    EXPECT_THAT(RowsOf(odd), ElementsAre(2, 2, 4, 4, 4));

    const GlobalBlock merged = AllocDib({1, 5});
    MergeFields(even, odd, merged);
    EXPECT_THAT(RowsOf(merged), ElementsAre(1, 2, 3, 4, 5));
}

TEST(FieldsTest, TheEvenFieldHasTheSpareRow) {
    const GlobalBlock frame = Column({1, 2, 3, 4, 5});
    EXPECT_THAT(RowsOf(ExtractField(frame, Field::Even)), ElementsAre(1, 3, 5));
    EXPECT_THAT(RowsOf(ExtractField(frame, Field::Odd)), ElementsAre(2, 4));
    // A one-row frame has no odd rows, so the result is an empty block.
    EXPECT_FALSE(ExtractField(Column({1}), Field::Odd));
}

// Only the file name counts, so the dot in "clips.v1" is passed over, and case is ignored.
TEST(FileKindsTest, ASequenceListIsKnownByItsFirstExtension) {
    EXPECT_TRUE(IsSequenceListPath("/clips.v1/a.SEQ.bak"));
    EXPECT_FALSE(IsSequenceListPath("a.old.seq"));
    EXPECT_FALSE(IsSequenceListPath("seq"));
}

}  // namespace
}  // namespace lumox::reader
