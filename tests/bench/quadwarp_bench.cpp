// 640x480 onto a convex quadrilateral that covers most of 640x480, on one thread: ours against OpenCV.
#include <vector>

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include "tests/imaging/test_image.h"
#include "texturemap/quadwarp.h"

namespace lumox::test {
namespace {

constexpr Size kSize{640, 480};
// Clockwise from the top left, the order in which WarpOpenCvNearest lists its source corners,
// since the two lists are paired by index.
constexpr Point16 kCorners[] = {{10, 15}, {630, 35}, {605, 470}, {30, 445}};

void WarpOurs(benchmark::State& state, QuadMapMode mode) {
    const TestImage source = TestImage::Noise(kSize);
    const TestImage destination = TestImage::Filled(kSize);
    QuadParams params;
    for (size_t i = 0; i < std::size(kCorners); ++i) {
        // Patch mode takes the corners as the starts of its four edges, the other modes as
        // destination points.
        if (mode == QuadMapMode::Patch) {
            params.SetEdge(i, {.start = kCorners[i]});
        } else {
            params.SetPoint(QuadParams::kFirstDestinationPoint + i, kCorners[i]);
        }
    }
    while (state.KeepRunning())
        if (_QUADRILATER(source.View().Data(), destination.View().Data(), &params, mode) != QuadResult::Ok)
            state.SkipWithError("the mapping failed");
}

void WarpOpenCvNearest(benchmark::State& state) {
    // OpenCV could otherwise spread the warp over several threads.
    cv::setNumThreads(1);
    const TestImage source = TestImage::Noise(kSize);
    // The matrix borrows the pixels and takes the rows to follow without a gap. That holds at 640
    // * 3 = 1920 bytes, a multiple of four; a width of 641 would need the stride passed, as DIB
    // rows are padded to four bytes.
    const cv::Mat from(kSize.height, kSize.width, CV_8UC3, source.View().Bits());
    cv::Mat to = cv::Mat::zeros(from.size(), CV_8UC3);
    const std::vector<cv::Point2f> fromCorners{
        {0, 0}, {kSize.width, 0}, {kSize.width, kSize.height}, {0, kSize.height}};
    std::vector<cv::Point2f> toCorners;
    for (const Point16 corner : kCorners) toCorners.emplace_back(corner.x, corner.y);
    while (state.KeepRunning()) {
        // The transform is computed within the timing, because ours too is handed bare corners on
        // every call.
        cv::warpPerspective(from, to, cv::getPerspectiveTransform(fromCorners, toCorners), to.size(), cv::INTER_NEAREST,
                            cv::BORDER_TRANSPARENT);
    }
}

BENCHMARK(WarpOpenCvNearest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WarpOurs, Nearest, QuadMapMode::QuadNearest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WarpOurs, Filtered, QuadMapMode::QuadFiltered)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WarpOurs, Patch, QuadMapMode::Patch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumox::test
