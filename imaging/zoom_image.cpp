#include "imaging/zoom_image.h"

#include <new>

#include "imaging/contributors.h"

namespace lumox {

DibResult ZoomImage(CDibBuffer destination, CDibBuffer source, DibRect rect, DibRect sourceRect, ZoomFilter kind) try {
    for (const DibResult state : {destination.ReadHeader(), source.ReadHeader()})
        if (state != DibResult::Ok) return state;
    NormalizeRect(rect, destination.GetLastPixel());
    NormalizeRect(sourceRect, source.GetLastPixel());
    const Size size = rect.GetSize();
    const Size sourceSize = sourceRect.GetSize();

    GlobalBlock block;
    CDibBuffer between(block.Holder());
    if (const DibResult created = between.Create24(size.width, sourceSize.height); created != DibResult::Ok)
        return created;

    ContributorTable table;
    BuildContributors(table, size.width, sourceSize.width, kind);
    for (int y = 0; y < sourceSize.height; ++y)
        ApplyContributors(between.Row(y), source.Row(sourceRect.y2 + y).subspan(sourceRect.x2, sourceSize.width),
                          table);

    BuildContributors(table, size.height, sourceSize.height, kind);
    for (int y = 0; y < size.height; ++y) {
        const std::span<Rgb3> row = destination.Row(rect.y2 + y).subspan(rect.x2);
        for (int x = 0; x < size.width; ++x)
            row[x] = ApplyContributorList(table[y], between.GetBits() + x * sizeof(Rgb3), sourceSize.height,
                                          between.GetStride());
    }
    return DibResult::Ok;
} catch (const std::bad_alloc&) {
    return DibResult::OutOfMemory;
}

}  // namespace lumox
