/*
 * Converts cel file names between a vector and the linked text items of an effect, and brings
 * loaded images to the form that cels need.
 */
#include "motionpath/cels/cel_set.h"

#include "platform/base/text.h"
#include "platform/base/user_hooks.h"

namespace lumox::anim {

bool CheckCelPath(std::string_view file) {
    // One byte of the field is kept for the terminating zero.
    constexpr size_t kLongestPath = sizeof(CTextItem::text) - 1;
    if (file.size() <= kLongestPath) return true;
    ShowMessage(Format("The path of this file is too long. It may have at most %zu characters.", kLongestPath));
    return false;
}

std::vector<std::string> CelFilesOf(const CTextItem* first) {
    std::vector<std::string> files;
    for (const CTextItem& item : Linked(first)) files.emplace_back(FieldText(item.text));
    return files;
}

TextItemListPtr MakeCelList(const std::vector<std::string>& files) {
    TextItemListPtr list;
    // Going backwards lets each item be put in front without a search for the end. For {a, b}, b
    // is made first, then a with next = b, and b gets prev = a. No files give an empty list.
    for (auto file = files.rbegin(); file != files.rend(); ++file) {
        auto* item = new CTextItem;
        StoreFieldTextCut(item->text, *file);
        item->next = list.release();
        if (item->next) item->next->prev = item;
        list.reset(item);
    }
    return list;
}

bool PrepareCel(StillImage& image, Size size) {
    return image.Resize(size, StillImage::Sampling::Nearest) && image.PromoteTo24();
}

}  // namespace lumox::anim
