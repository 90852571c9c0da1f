// The still images that a cel animation moves along its path.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "motionpath/model/path.h"
#include "platform/media/still_image.h"
#include "rendershell/records/filter_records.h"

namespace lumox::anim {

inline constexpr int kMaxCelExtent = 1000;

struct CelSet {
    std::vector<std::string> files;  // each fits a text item
    COLORREF keyColor = kBlack;      // transparent
    Size size = kFrameArea.GetSize();

    int Count() const { return static_cast<int>(files.size()); }
};

// False, after a message, for a path that no text item can hold.
bool CheckCelPath(std::string_view file);

// To and from an effect's text items.
std::vector<std::string> CelFilesOf(const CTextItem* first);
TextItemListPtr MakeCelList(const std::vector<std::string>& files);

// Brings a picture to 24 bits and to `size`, without blending the key colour into its edges.
[[nodiscard]] bool PrepareCel(StillImage& image, Size size);

}  // namespace lumox::anim
