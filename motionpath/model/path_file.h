// Motion paths in files: .sa for a screen animation, .ca for a cel animation, and two further layouts.
//
// A writer replaces its file safely, or returns false. A reader gives nothing unless the whole file is sound: complete,
// with two nodes or more, finite numbers, and key times that lie in 0..1 and never descend.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rendershell/records/path_records.h"

namespace lumox {

// In a .sa file the header's `mode` is the dialog's edge mode (0 to 2), not a `QuadMapMode`.
[[nodiscard]] bool Write2DPathFile(const CPathNode& first, std::string_view fileName);
// Null, too, when the end time comes before the start, and for a name that does not end in ".sa".
MotionPathPtr Read2DPathFile(std::string_view fileName);
MotionPathPtr Parse2DPath(std::span<const uint8_t> bytes);

struct CelPath {
    MotionPathPtr path;
    // As many file names as the header counts. With any, its cel size and frames a cel are at least 1.
    std::vector<std::string> cels;
};

// `first` has a header, which counts `cels`. Corners and matrices are not stored.
[[nodiscard]] bool WriteCelPathFile(const CPathNode& first, std::span<const std::string> cels,
                                    std::string_view fileName);
// Nothing, too, for a name that does not end in ".ca".
std::optional<CelPath> ReadCelPathFile(std::string_view fileName);
std::optional<CelPath> ParseCelPath(std::span<const uint8_t> bytes);

// As a .sa file, without the corners and with any mode.
[[nodiscard]] bool WriteSinglePathFile(const CPathNode& first, std::string_view fileName);
MotionPathPtr ReadSinglePathFile(std::string_view fileName);

// Several such paths and a directory of them. Written from, and read into, a chain along `nextPath`.
[[nodiscard]] bool WritePathCollectionFile(const CPathNode& first, std::string_view fileName);
std::vector<MotionPathPtr> ReadPathCollectionFile(std::string_view fileName);
std::vector<MotionPathPtr> ParsePathCollection(std::span<const uint8_t> bytes);

}  // namespace lumox
