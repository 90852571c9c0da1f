// The file types of an image sequence, in the order of the dialog's list. A settings file stores the position.
#pragma once

#include <array>
#include <string_view>

#include "tools/output_settings.h"

namespace lumox::tools {

struct ImageType {
    ImageFileType code;
    std::string_view name;
    bool allows8Bits;  // all allow 24
    bool hasOptions;
};

inline constexpr auto kImageTypes = std::to_array<ImageType>({
    {ImageFileType::Bmp, "BMP (Windows Bitmap)", true, true},
    {ImageFileType::Pcx, "PCX (PC Paintbrush)", true, false},
    {ImageFileType::Tga, "TGA (Targa File Format)", true, false},
    {ImageFileType::Tif, "TIF (Tagged Image File Format)", true, true},
    {ImageFileType::Jpg, "JPG (JPEG File Interchange Format)", false, true},
    {ImageFileType::Pct, "PCT (Macintosh Picture File Format)", false, false},
});
inline constexpr int kImageTypeCount = static_cast<int>(kImageTypes.size());

// Both take what they do not know for the first type.
constexpr const ImageType& ImageTypeAt(int position) {
    return kImageTypes[position >= 0 && position < kImageTypeCount ? position : 0];
}
constexpr int PositionOfImageType(ImageFileType code) {
    for (int position = 0; position < kImageTypeCount; ++position) {
        if (kImageTypes[position].code == code) return position;
    }
    return 0;
}

}  // namespace lumox::tools
