/*
 * Stretches a trapezoid of one 24-bit frame onto a trapezoid of another, along rows or along
 * columns. A pass walks the destination's lines, finds the matching source line, takes the ends of
 * both from tables, and then steps along, reading one source position per destination pixel. Rows
 * and columns share the code, because a frame is seen as lines with two step sizes and corners are
 * swapped to match. What falls outside the destination is cut, and source positions are clamped to
 * the source frame.
 */
#include "animation/mapper/trapezoid_pass.h"

#include <algorithm>
#include <cstring>

namespace lumox::anim {
namespace {

constexpr size_t kPixelBytes = 3;

// A frame as lines of pixels: its rows or its columns.
struct LineGrid {
    // For columns the two steps trade places: the next pixel of a line is a whole stride away, and
    // the next line is 3 bytes away.
    LineGrid(DibView frame, ScanLines lines)
        : bits(frame.Bits()),
          lineCount(lines == ScanLines::Rows ? frame.Height() : frame.Width()),
          lineLength(lines == ScanLines::Rows ? frame.Width() : frame.Height()),
          lineStep(lines == ScanLines::Rows ? frame.Stride() : kPixelBytes),
          pixelStep(lines == ScanLines::Rows ? kPixelBytes : frame.Stride()) {}

    bool IsEmpty() const { return lineCount < 1 || lineLength < 1; }
    uint8_t* At(int line, int index) const { return bits + line * lineStep + index * pixelStep; }

    uint8_t* bits;
    int lineCount;
    int lineLength;
    size_t lineStep;
    size_t pixelStep;
};

// The source positions that go with a run of destination pixels, or lines, once it is cut to the destination.
class Stretch {
public:
    // A run that is given backward is walked forward, and so reads its source from the far end.
    Stretch(int sourceFrom, int sourceTo, int from, int to, int destinationLength, int sourceLength)
        : m_begin(std::max(std::min(from, to), 0)),
          m_end(std::min(std::max(from, to), destinationLength)),
          m_step(static_cast<float>(sourceTo - sourceFrom) / static_cast<float>(to == from ? 1 : to - from)),
          m_position(static_cast<float>(to < from ? sourceTo : sourceFrom) +
                     static_cast<float>(m_begin - std::min(from, to)) * m_step),
          m_last(static_cast<float>(sourceLength - 1)) {}

    int Begin() const { return m_begin; }
    int End() const { return m_end; }

    // Steps on from the clamped position, which is what makes a mirror image exact.
    float Next() {
        // With 4 source pixels and a step of -1, a mirrored run starts at 4 and reads 3, 2, 1, 0.
        const float position = std::clamp(m_position, 0.0F, m_last);
        m_position = position + m_step;
        return position;
    }

private:
    int m_begin;
    int m_end;
    // Source pixels per destination pixel; negative when just one of the two runs goes backward.
    float m_step;
    // Starts beyond the part that was cut off: stretching 0 to 100 over -10 to 40 has step 2, so
    // destination pixel 0 reads position 20.
    float m_position;
    float m_last;
};

// Where each scan line of a trapezoid begins and ends.
class LineEnds {
public:
    // The sides are corners 0-3 and 1-2 for rows, but 0-1 and 3-2 for columns. Entry 0 belongs to
    // the figure's first line, wherever that lies in the frame.
    LineEnds(const Quad& corners, ScanLines lines, int count)
        : m_begins(Table(count, lines, corners[0], corners[lines == ScanLines::Rows ? 3 : 1])),
          m_ends(Table(count, lines, corners[lines == ScanLines::Rows ? 1 : 3], corners[2])) {}

    int Begin(int line) const { return static_cast<int>(m_begins[line].x); }
    int End(int line) const { return static_cast<int>(m_ends[line].x); }

private:
    static std::vector<EdgeSample> Table(int count, ScanLines lines, Point from, Point to) {
        // After the swap, x is the place along a scan line in either direction.
        return BuildEdgeTable(count, AsRows(lines, from), AsRows(lines, to));
    }

    std::vector<EdgeSample> m_begins;
    std::vector<EdgeSample> m_ends;
};

void CopyPixel(uint8_t* to, const uint8_t* from) {
    std::memmove(to, from, kPixelBytes);
}

class Pass {
public:
    Pass(ScanLines lines, DibView source, DibView destination)
        : m_lines(lines), m_source(source, lines), m_destination(destination, lines) {}

    void Run(const Quad& from, const Quad& to, Sampling sampling) const {
        // The first line comes from corner 0 and the last from corner 3 or 1, so the figure's two
        // parallel sides must lie along scan lines. A figure without lines, or with its lines in
        // backward order, draws nothing.
        const int firstLine = LineOf(to[0]);
        const int count = LineOf(OnLastLine(to)) - firstLine;
        if (count <= 0 || m_source.IsEmpty() || m_destination.IsEmpty()) return;

        // Also built with one entry per destination line, so the same `entry` serves both tables.
        const LineEnds sourceEnds(from, m_lines, count);
        const LineEnds ends(to, m_lines, count);
        Stretch across(LineOf(from[0]), LineOf(OnLastLine(from)), firstLine, firstLine + count, m_destination.lineCount,
                       m_source.lineCount);
        for (int line = across.Begin(); line < across.End(); ++line) {
            // Lines before the frame's first are cut, so the first one drawn need not be entry 0.
            const int entry = line - firstLine;
            const Stretch along(sourceEnds.Begin(entry), sourceEnds.End(entry), ends.Begin(entry), ends.End(entry),
                                m_destination.lineLength, m_source.lineLength);
            // `across.Next()` moves the source on, so it has to run once for each destination
            // line. `along` is passed by value, and the callee walks its own copy.
            if (sampling == Sampling::Nearest) DrawNearest(line, across.Next(), along);
            if (sampling == Sampling::Bilinear) DrawBilinear(line, across.Next(), along);
        }
    }

private:
    int LineOf(Point point) const { return AsRows(m_lines, point).y; }
    Point OnLastLine(const Quad& corners) const { return corners[m_lines == ScanLines::Rows ? 3 : 1]; }

    void DrawNearest(int line, float sourceLine, Stretch along) const {
        for (int i = along.Begin(); i < along.End(); ++i)
            CopyPixel(m_destination.At(line, i),
                      m_source.At(static_cast<int>(sourceLine), static_cast<int>(along.Next())));
        // A single pixel has no neighbour to take a colour from.
        if (along.End() - along.Begin() >= 2) ReplaceEndPixels(line, along.Begin(), along.End() - 1);
    }

    // The ends of a line may have strayed off the source figure, so each takes the colour of its neighbour. In a line
    // of two pixels the order decides which survives.
    void ReplaceEndPixels(int line, int first, int last) const {
        const auto replace = [&](int end, int inner) {
            CopyPixel(m_destination.At(line, end), m_destination.At(line, inner));
        };
        // Two pixels A and B end as B, B in columns and as A, A in rows.
        if (m_lines == ScanLines::Columns) replace(first, first + 1);
        replace(last, last - 1);
        if (m_lines == ScanLines::Rows) replace(first, first + 1);
    }

    void DrawBilinear(int line, float sourceLine, Stretch along) const {
        const int nearLine = static_cast<int>(sourceLine);
        // On the source's last line both lines are the same, so nothing past the frame is read.
        const int farLine = std::min(nearLine + 1, m_source.lineCount - 1);
        const double farShare = sourceLine - static_cast<float>(nearLine);
        for (int i = along.Begin(); i < along.End(); ++i) {
            const float position = along.Next();
            const int index = static_cast<int>(position);
            const int next = std::min(index + 1, m_source.lineLength - 1);
            uint8_t* pixel = m_destination.At(line, i);
            // Pixels of the source's last row are copied without blending, whichever way the pass
            // runs.
            const bool inLastRow = m_lines == ScanLines::Rows ? farLine == nearLine : next == index;
            if (inLastRow) {
                CopyPixel(pixel, m_source.At(nearLine, index));
                continue;
            }
            const double nextShare = position - static_cast<float>(index);
            for (size_t channel = 0; channel < kPixelBytes; ++channel) {
                const auto within = [&](int sampled) {
                    return m_source.At(sampled, next)[channel] * nextShare +
                           m_source.At(sampled, index)[channel] * (1 - nextShare);
                };
                // The shares add up to 1, so the result fits a byte, and its fraction is dropped.
                // Samples of 100 and 200 with a `nextShare` of 0.25 make 125 within a line.
                pixel[channel] = static_cast<uint8_t>(within(farLine) * farShare + within(nearLine) * (1 - farShare));
            }
        }
    }

    ScanLines m_lines;
    LineGrid m_source;
    LineGrid m_destination;
};

}  // namespace

// `to` itself is not reached: 4 entries from x 0 to x 8 hold 0, 2, 4 and 6. A `count` of 0 gives
// an empty table, and it must not be negative.
std::vector<EdgeSample> BuildEdgeTable(int count, Point from, Point to) {
    std::vector<EdgeSample> table(count);
    const auto between = [count](int a, int b, double steps) {
        return static_cast<float>(a + steps * (b - a) / count);
    };
    for (int i = 0; i < count; ++i) table[i] = {between(from.x, to.x, i), between(from.y, to.y, i)};
    return table;
}

// In both figures corners 0 and 3 must share a column, and so must 1 and 2.
void MapTrapezoidColumns(const FramedTrapezoid& from, const FramedTrapezoid& to, Sampling sampling) {
    Pass(ScanLines::Columns, from.frame, to.frame).Run(from.corners, to.corners, sampling);
}

// Here corners 0 and 1 must share a row, and so must 2 and 3.
void MapTrapezoidRows(const FramedTrapezoid& from, const FramedTrapezoid& to, Sampling sampling) {
    Pass(ScanLines::Rows, from.frame, to.frame).Run(from.corners, to.corners, sampling);
}

}  // namespace lumox::anim
