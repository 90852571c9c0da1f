/*
 * Checks `CDibBuffer`, which works on an image whose handle lives in a variable of its caller. The
 * tests cover the layout of the block, the results for sizes and states it refuses, and the pixels
 * after copying and resizing. Several compare handles or pixels before and after a call, since a
 * refused or failed operation must leave the old image in place. The last test makes the
 * allocations of each operation fail in turn.
 */
#include "imaging/dib_buffer.h"

#include <functional>

#include <gtest/gtest.h>

#include "tests/imaging/test_image.h"
#include "tests/support/printers.h"

namespace lumox::test {
namespace {

using enum DibResult;

TEST(DibBufferTest, CreatesAPaddedImageInItsCallersVariable) {
    GlobalBlock block;
    CDibBuffer image(block.Holder());
    ASSERT_EQ(image.Create24(5, 2), Ok);
    const BITMAPINFOHEADER& header = DibView(block).Header();
    // Five pixels take 15 bytes, and rows are padded to a multiple of four, so each row has 16
    // after the 40 bytes of header.
    EXPECT_EQ(block.Bytes().size(), 40U + 2 * 16);
    EXPECT_EQ(header.biSizeImage, 2U * 16);
    EXPECT_EQ(header.biXPelsPerMeter, 3780);
    EXPECT_EQ(header.biYPelsPerMeter, 3780);

    image.FillColor(RGB(1, 2, 3));
    // Pixels are stored blue first, so the first byte is the 3 from `RGB(1, 2, 3)`.
    EXPECT_EQ(block.Data()[40 + image.PixelOffset({4, 1})], 3);

    HGLOBAL before = block.Handle();
    ASSERT_EQ(image.Create24(5, 2), Ok);
    // An image of the same size keeps its block, but its pixels are cleared to black.
    EXPECT_EQ(block.Handle(), before);
    EXPECT_EQ(image.GetPixel(4, 1), kBlack);

    ASSERT_EQ(image.Create24(32767, 1), Ok);
    // 32767 × 3 = 98301, padded to 98304. This is the widest image allowed; the next test has
    // 32768 refused.
    EXPECT_EQ(image.GetStride(), 98304U);
}

TEST(DibBufferTest, RefusesWhatItCannotWorkOn) {
    TestImage image = TestImage::Greys({{1, 2}});
    for (const Size size : {Size{0, 5}, {5, -1}, {32768, 1}, {1, 65537}})
        EXPECT_EQ(image.Buffer().Create24(size.width, size.height), BadSize);
    EXPECT_EQ(image.Blues(), (LevelGrid{{1, 2}}));

    // `NoHolder` means that there is no variable to keep a handle in, and `NoImage` that the
    // variable is there but empty.
    EXPECT_EQ(CDibBuffer().Create24(1, 1), NoHolder);
    EXPECT_EQ(CDibBuffer().Rotate180(), NoHolder);
    EXPECT_EQ(TestImage().Buffer().DrawLine({}, {}, kRed), NoImage);
    EXPECT_EQ(image.Buffer().ResizeLike(TestImage().Buffer()), NoImage);

    // The header now claims two rows while the block holds one, so working by the header would run
    // past the end.
    image.View().Header().biHeight = 2;
    EXPECT_EQ(image.Buffer().Blur8(), BadSize);
    EXPECT_EQ(image.Buffer().Attach(AllocDib({4, 4}, 8).Release()), BadSize);
}

TEST(DibBufferTest, CopyFromReusesReplacesOrEmpties) {
    TestImage source = TestImage::Noise({7, 3});
    TestImage copy = TestImage::Filled({7, 3});
    HGLOBAL before = copy.Buffer().GetHandle();
    ASSERT_EQ(copy.Buffer().CopyFrom(source.Buffer()), Ok);
    EXPECT_EQ(copy.Buffer().GetHandle(), before);
    EXPECT_EQ(copy.Pixels(), source.Pixels());

    source = TestImage::Noise({3, 7});
    ASSERT_EQ(copy.Buffer().CopyFrom(source.Buffer()), Ok);
    EXPECT_EQ(copy.Pixels(), source.Pixels());

    // Copying an empty image is not an error: it empties the destination.
    EXPECT_EQ(copy.Buffer().CopyFrom(TestImage().Buffer()), Ok);
    EXPECT_EQ(copy.Buffer().Check(), NoImage);
}

TEST(DibBufferTest, ResizingWithoutAFilterKeepsTheOuterColumns) {
    const auto resized = [](const LevelGrid& rows, Size size) {
        TestImage image = TestImage::Greys(rows);
        EXPECT_EQ(image.Buffer().ResizeInto(ZoomFilter::None, size), Ok);
        return image.Blues();
    };
    EXPECT_EQ(resized({{0, 1, 2, 3}}, {8, 1}), (LevelGrid{{0, 0, 1, 1, 2, 2, 3, 3}}));
    // Column i comes from i × 7 / 3, rounded: 0, 2.33, 4.67 and 7 give 0, 2, 5 and 7.
    EXPECT_EQ(resized({{0, 1, 2, 3, 4, 5, 6, 7}}, {4, 1}), (LevelGrid{{0, 2, 5, 7}}));
    // Rows follow another rule, y × 5 / 3 with the fraction dropped: 0, 1 and 3, so the last row
    // is not kept.
    EXPECT_EQ(resized({{1}, {2}, {3}, {4}, {5}}, {2, 3}), (LevelGrid{{1, 1}, {2, 2}, {4, 4}}));
    EXPECT_EQ(resized({{9, 9}}, {1, 1}), (LevelGrid{{0}}));
}

TEST(DibBufferTest, StretchedRowsMatchIntegerErrorStepping) {
    for (const int from : {1, 2, 3, 7, 320, 641, 32767}) {
        const TestImage source = TestImage::Noise({from, 1});
        // A width of 1 is left out because the stepping below subtracts 2 × (to − 1), which would
        // be 0 and never end its loop. At the largest widths, 131070 × 32766 is too big for a
        // signed 32-bit product.
        for (const int to : {2, 3, 13, 321, 32767, 131071}) {
            std::vector<Rgb3> expected;
            // The error starts at 2 × (from − 1) − (to − 1), half a step ahead, so the source
            // column is rounded to the nearest, with halves going up.
            for (int i = 0, j = 0, error = 2 * from - to - 1; i < to; ++i, error += 2 * (from - 1)) {
                expected.push_back(source.At(j, 0));
                for (; error >= 0; error -= 2 * (to - 1)) ++j;
            }
            std::vector<Rgb3> row(to);
            StretchRowNearest(row, PixelRow(source.View(), 0));
            EXPECT_EQ(row, expected) << from << " to " << to;
        }
    }
}

TEST(DibBufferTest, CopyRectScaledOrdersAndClampsItsRectangles) {
    TestImage source = TestImage::Greys({{9, 1, 2}, {9, 3, 4}});
    TestImage image = TestImage::Filled({5, 4}, Grey(7));
    // Corners may come in either order and both are included. The source becomes columns 1 to 2
    // and rows 0 to 1, which leaves out the 9s; the target becomes columns 1 to 4 and rows 1 to 3.
    ASSERT_EQ(image.Buffer().CopyRectScaled(1, 1, 99, 99, source.Buffer(), 50, 50, 1, -50, ZoomFilter::None), Ok);
    EXPECT_EQ(image.Blues(), (LevelGrid{{7, 7, 7, 7, 7}, {7, 1, 1, 2, 2}, {7, 3, 3, 4, 4}, {7, 3, 3, 4, 4}}));

    // Left and right are both 1, so this is a single column, which is refused as a target and as a
    // source.
    constexpr DibRect kColumn{1, 1, 1, 0};
    constexpr DibRect kSquare{1, 1, 0, 0};
    EXPECT_EQ(image.Buffer().CopyRectScaled(kColumn, source.Buffer(), kSquare, ZoomFilter::None), BadSize);
    EXPECT_EQ(image.Buffer().CopyRectScaled(kSquare, source.Buffer(), kColumn, ZoomFilter::None), BadSize);
}

TEST(DibBufferTest, AFailedAllocationLeavesTheImageAndLeaksNothing) {
    TestImage other = TestImage::Noise({3, 9});
    const std::function<DibResult(CDibBuffer)> operations[] = {
        [](CDibBuffer image) {
            return image.ResizeInto(ZoomFilter::None, {4, 4});
        },
        [](CDibBuffer image) {
            return image.ResizeInto(ZoomFilter::Lanczos3, {4, 4});
        },
        [&](CDibBuffer image) { return image.CopyFrom(other.Buffer()); },
        [&](CDibBuffer image) { return image.AddSaturated(other.Buffer()); },
        [&](CDibBuffer image) { return image.CrossFade(0.5F, image, other.Buffer()); },
        &CDibBuffer::Blur8,
        &CDibBuffer::RotateClockwise,
    };
    for (const auto& operation : operations) {
        TestImage image = TestImage::Noise({6, 5});
        const PixelGrid before = image.Pixels();
        const size_t blocks = LiveGlobalBlocks();
        // Each round lets one more allocation through before the failure. Once the failure is
        // still pending after the call, the operation has had all its allocations and the loop
        // ends.
        for (int successes = 0;; ++successes) {
            InjectGlobalAllocFailure(successes);
            const DibResult result = operation(image.Buffer());
            // This comes before the break so that the successful round is also checked for leaks.
            EXPECT_EQ(LiveGlobalBlocks(), blocks);
            if (IsGlobalAllocFailurePending()) break;
            EXPECT_EQ(result, OutOfMemory);
            EXPECT_EQ(image.Pixels(), before);
        }
        // The failure is still armed here and would otherwise strike the image of the next
        // operation.
        InjectGlobalAllocFailure(-1);
        EXPECT_NE(image.Pixels(), before);
    }
}

}  // namespace
}  // namespace lumox::test
