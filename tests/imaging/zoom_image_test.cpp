/*
 * Checks the resampling zoom from its parts up to whole images. Kernel values and contributor
 * lists are tested first, then small zooms worked out by hand. PlainPass is a slow, direct model
 * of one pass, and running it twice gives the expected picture for random images, which the real
 * code must match bit for bit. The last test confirms that pixels outside the given rectangles are
 * neither read nor written.
 */
#include "imaging/zoom_image.h"

#include <gmock/gmock.h>

#include "imaging/contributors.h"
#include "tests/imaging/test_image.h"

namespace lumox::test {
namespace {

using enum ZoomFilter;
using testing::ElementsAre;

// None is absent; its values in the kernel test are the same as Hermite's.
constexpr ZoomFilter kFilters[] = {Hermite, Box, Triangle, Bell, BSpline, Lanczos3, Mitchell};

// Resizes the image in place, so the returned grid has the new size.
LevelGrid Zoomed(const LevelGrid& rows, Size size, ZoomFilter kind) {
    TestImage image = TestImage::Greys(rows);
    EXPECT_EQ(image.Buffer().ResizeInto(kind, size), DibResult::Ok);
    return image.Blues();
}

// Resamples each row, one contributor at a time, and returns the results as columns.
PixelGrid PlainPass(const PixelGrid& rows, int count, ZoomFilter kind) {
    const int size = static_cast<int>(rows[0].size());
    const auto distance = [](Rgb3 a, Rgb3 b) {
        return std::max({std::abs(a.blue - b.blue), std::abs(a.green - b.green), std::abs(a.red - b.red)});
    };
    ContributorTable table;
    BuildContributors(table, count, size, kind);
    PixelGrid columns(count);
    for (int i = 0; i < count; ++i) {
        const CContributorList list = table[i];
        for (const auto& row : rows) {
            // Lists may reach beyond the row, as with a first index of -1; the edge pixel stands
            // in for what is missing.
            const auto at = [&](int j) { return row[std::clamp(j, 0, size - 1)]; };
            const auto sum = [&](uint8_t Rgb3::*channel) {
                int total = 0;
                for (int j = list.first; j <= list.Last(); ++j) total += at(j).*channel * list.weights[j - list.first];
                // Weights are fixed point with 16384 as one. Negative lobes can push a total below
                // 0 or above 255, hence the clamp before narrowing.
                return static_cast<uint8_t>(std::clamp(total >> 14, 0, 255));
            };
            int spread = 0;
            for (int j = list.first; j <= list.Last(); ++j) spread = std::max(spread, distance(at(j), at(list.first)));
            // A window whose pixels all lie within 1 of the first is flat and gives that first
            // pixel, without weighing.
            const Rgb3 result =
                spread <= 1 ? at(list.first) : Rgb3{sum(&Rgb3::blue), sum(&Rgb3::green), sum(&Rgb3::red)};
            // A result less than 5 from the last contributor in every channel becomes that
            // contributor. This comes after the flat case and applies to its result too.
            columns[i].push_back(distance(result, at(list.Last())) < 5 ? at(list.Last()) : result);
        }
    }
    return columns;
}

TEST(ZoomImageTest, KernelsHaveTheirTextbookValues) {
    struct Case {
        ZoomFilter kind;
        float support, atZero, atQuarter, atOneAndAQuarter;
    };
    for (const Case& c : {Case{None, 1, 1, 0.84375F, 0},
                          {Hermite, 1, 1, 0.84375F, 0},
                          {Box, 0.5F, 1, 1, 0},
                          {Triangle, 1, 1, 0.75F, 0},
                          {Bell, 1.5F, 0.75F, 0.6875F, 0.03125F},
                          {BSpline, 2, 0.666667F, 0.611979F, 0.070313F},
                          {Lanczos3, 3, 1, 0.890067F, -0.132871F},
                          {Mitchell, 2, 0.888889F, 0.782118F, -0.023438F}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const ZoomKernel kernel = KernelOf(c.kind);
        EXPECT_EQ(kernel.support, c.support);
        EXPECT_NEAR(kernel.weight(0), c.atZero, 1e-5);
        // One sample is left of the centre and one right, so a kernel that forgets to take the
        // absolute distance is caught.
        EXPECT_NEAR(kernel.weight(-0.25F), c.atQuarter, 1e-5);
        EXPECT_NEAR(kernel.weight(1.25F), c.atOneAndAQuarter, 1e-5);
        // Each kernel is 0 at its left end, but the box is 1 at its right end, 0.5. A pixel
        // exactly between two windows is thus counted once.
        EXPECT_EQ(kernel.weight(-c.support), 0);
    }
    EXPECT_EQ(FilterBox(0.5F), 1);
}

TEST(ZoomImageTest, ListsAreCentredOnPixelsAndKeepTheirZeros) {
    ContributorTable table;
    BuildContributors(table, 50, 100, Triangle);
    EXPECT_EQ(table[0].first, -1);
    // Halving widens the triangle to 2 on each side, and output pixel 0 is centred on 0.5. Pixels
    // -1 to 2 get 1/8, 3/8, 3/8 and 1/8 of 16384. The zero for pixel 3 has to stay, because it
    // decides which pixel is last for snapping.
    EXPECT_THAT(table[0].weights, ElementsAre(2048, 6144, 6144, 2048, 0));
}

TEST(ZoomImageTest, ResultsSnapToTheLastContributorAndClamp) {
    EXPECT_EQ(Zoomed({{0, 100}}, {4, 1}, Box), (LevelGrid{{0, 0, 100, 100}}));
    // The mean 104 is 4 away from the last pixel and snaps to 108. In the next case 105 is 5 away
    // from 110 and stays.
    EXPECT_EQ(Zoomed({{100, 108}}, {1, 1}, Box), (LevelGrid{{108}}));
    EXPECT_EQ(Zoomed({{100, 110}}, {1, 1}, Box), (LevelGrid{{105}}));

    // Lanczos overshoots on both sides of a hard edge, and the values must stop at 0 and 255 and
    // not wrap.
    const auto edge = Zoomed({{0, 0, 0, 255, 255, 255}}, {12, 1}, Lanczos3)[0];
    EXPECT_EQ(edge[4], 0);
    EXPECT_EQ(edge[7], 255);
}

TEST(ZoomImageTest, MatchesPlainResamplingForEveryFilter) {
    // Covers shrinking, enlarging, a single source pixel, one unchanged side and very long
    // windows.
    const std::pair<Size, Size> scalings[] = {{{64, 48}, {32, 24}}, {{17, 9}, {50, 31}}, {{1, 1}, {7, 3}},
                                              {{33, 5}, {1, 1}},    {{40, 7}, {11, 7}},  {{30000, 1}, {2, 2}},
                                              {{7, 9000}, {6, 1}},  {{2, 1}, {9000, 1}}};
    // The narrow ranges make flat windows, and results on both sides of the snap distance.
    const std::pair<int, int> ranges[] = {{0, 255}, {120, 132}, {250, 251}};
    for (const ZoomFilter kind : kFilters) {
        for (const auto& [from, to] : scalings) {
            for (const auto& [low, high] : ranges) {
                TestImage image = TestImage::Noise(from, low, high);
                // Has to be computed before ResizeInto replaces the pixels. Width goes before
                // height, since each pass rounds and snaps and the other order could give
                // different bytes.
                const PixelGrid expected = PlainPass(PlainPass(image.Pixels(), to.width, kind), to.height, kind);
                ASSERT_EQ(image.Buffer().ResizeInto(kind, to), DibResult::Ok);
                ASSERT_EQ(image.Pixels(), expected) << static_cast<int>(kind) << ' ' << from.width << ' ' << low;
            }
        }
    }
}

TEST(ZoomImageTest, ReadsAndWritesOnlyItsRectangles) {
    TestImage source = TestImage::Filled({20, 20}, Grey(255));
    // Surrounds the part to be read with white, which Lanczos would blend in if it looked past the
    // source rectangle.
    source.Buffer().FillRect({19, 9, 5, 3}, RGB(50, 50, 50));
    TestImage image = TestImage::Filled({14, 5}, Grey(7));
    TestImage expected = TestImage::Filled({14, 5}, Grey(7));
    expected.Buffer().FillRect({12, 2, 1, 0}, RGB(50, 50, 50));

    // The corners come in mixed order and reach outside both images. Source columns 5 to 99 are
    // cut to 5 to 19, and target rows -9 to 2 to rows 0 to 2.
    ASSERT_EQ(ZoomImage(image.Buffer(), source.Buffer(), {1, -9, 12, 2}, {5, 9, 99, 3}, Lanczos3), DibResult::Ok);
    EXPECT_EQ(image.Pixels(), expected.Pixels());
}

}  // namespace
}  // namespace lumox::test
