/*
 * Copies and frees linked effect records together with the blocks that hang on them. Two templates
 * walk the lists: one copies record by record through a callback, the other frees each record's
 * contents before the record itself. The clone functions put an owner around the first record, and
 * copying a filter record calls them again for its keyframes and texts, so one call on a chain
 * reaches down to the colour tables. Motion paths stand apart: freeing a chain skips them, and the
 * owner's deleter releases them first.
 */
#include "rendershell/records/filter_records.h"

#include <algorithm>
#include <new>
#include <span>
#include <utility>

#include "platform/base/dib.h"
#include "platform/base/text.h"

namespace lumox {
namespace {

void CopyText(std::span<char> destination, std::span<const char> source) {
    if (destination.data() != source.data()) StoreFieldTextCut(destination, FieldText(source));
}

// Makes `*destination` equal `*source`, allocating it when it is missing.
template <class Block>
void CopyBlock(Block*& destination, const Block& source) {
    if (!destination) destination = new Block;
    *destination = source;
}

void FreeTablesAttachment(KeyframeRecord& keyframe) {
    if (keyframe.colorTables) FreeColorTables(*keyframe.colorTables);
    delete std::exchange(keyframe.colorTables, nullptr);
}

GlobalBlock CopyDibOrThrow(uint8_t* dib) {
    GlobalBlock copy = CopyDib(DibView(dib));
    if (!copy) throw std::bad_alloc();
    return copy;
}

// Each record is linked before it is filled, so that whatever has been made can be reached from `destination`.
template <class Record, class CopyOne>
void CopyList(Record& destination, const Record& source, CopyOne copyOne) {
    // Pointers that the destination held are overwritten, not freed, and a source that is the
    // destination itself would be wiped before the loop reads it.
    destination = {};
    Record* copy = &destination;
    for (const Record& record : Linked(&source)) {
        copyOne(*copy, record);
        // Stopping here keeps an empty record off the end: for a source of three, the destination
        // takes the first and two are allocated.
        if (!record.next) break;
        copy->next = new Record;
        // Keyframes and text items have `prev`; filter records and image items do not.
        if constexpr (requires { copy->prev; }) copy->next->prev = copy;
        copy = copy->next;
    }
}

template <class Record, class FreeContents>
void FreeList(Record* first, FreeContents freeContents) {
    while (first) {
        freeContents(*first);
        delete std::exchange(first, first->next);
    }
}

template <class Record>
std::unique_ptr<Record, RecordListDeleter> CloneList(const Record* first, void (*copyList)(Record&, const Record&)) {
    if (!first) return nullptr;
    // The owner holds the first record before copying starts, so when `copyList` throws, its
    // deleter frees the part already linked.
    std::unique_ptr<Record, RecordListDeleter> copy(new Record);
    copyList(*copy, *first);
    return copy;
}

}  // namespace

void FreeFilterChain(QRV_FILTERS* first) {
    FreeList(first, FreeFilterLists);
}

void FreeKeyframeChain(KeyframeRecord* first) {
    FreeList(first, FreeKeyframeAttachments);
}

void FreeTextItemChain(CTextItem* first) {
    FreeList(first, [](CTextItem&) {});
}

void FreeImageItemChain(ImageItem* first) {
    FreeList(first, FreeImageItem);
}

void FreeFilterLists(QRV_FILTERS& record) {
    FreeKeyframeChain(std::exchange(record.keyframes, nullptr));
    FreeImageItemChain(std::exchange(record.imageItems, nullptr));
    FreeTextItemChain(std::exchange(record.textItems, nullptr));
}

void FreeKeyframeAttachments(KeyframeRecord& keyframe) {
    FreeTablesAttachment(keyframe);
    delete std::exchange(keyframe.quadParams, nullptr);
}

void FreeColorTables(ColorTables& tables) {
    for (const auto slot : kColorTableSlots) delete std::exchange(tables.*slot, nullptr);
}

void FreeImageItem(ImageItem& item) {
    // Only the locked pointer is kept for this picture, so its handle is looked up from it. The
    // two pictures must be separate blocks, or the second call would free the first one again.
    GlobalFree(GlobalHandle(std::exchange(item.lockedDib, nullptr)));
    // `GlobalFree` returns null on success, which clears the field.
    item.hDib = GlobalFree(item.hDib);
}

void CopyFilterChain(QRV_FILTERS& destination, const QRV_FILTERS& source) {
    CopyList(destination, source, CopyFilterRecord);
}

void CopyKeyframeChain(KeyframeRecord& destination, const KeyframeRecord& source) {
    CopyList(destination, source, CopyKeyframeRecord);
}

void CopyTextItemChain(CTextItem& destination, const CTextItem& source) {
    CopyList(destination, source, [](CTextItem& copy, const CTextItem& item) { CopyText(copy.text, item.text); });
}

void CopyImageItemChain(ImageItem& destination, const ImageItem& source) {
    CopyList(destination, source, CopyImageItem);
}

void CopyFilterRecord(QRV_FILTERS& destination, const QRV_FILTERS& source) {
    destination.code = source.code;
    CopyText(destination.text, source.text);
    // Each clone is handed over at once, so if the texts fail to copy, the keyframes are already
    // reachable from the destination. A list that was there before would be lost.
    destination.keyframes = CloneKeyframeChain(source.keyframes).release();
    if (source.code == EffectCode::ScreenAnimation || source.code == EffectCode::CelAnimation) {
        destination.motionPath = CloneMotionPath(source.motionPath).release();
    }
    destination.textItems = CloneTextItemChain(source.textItems).release();
    if (source.attachment) destination.attachment = source.attachment;
}

void CopyKeyframeRecord(KeyframeRecord& destination, const KeyframeRecord& source) {
    destination.enabled = source.enabled;
    destination.position = source.position;
    destination.interpMode = source.interpMode;
    for (const auto param : kKeyframeParams) destination.*param = source.*param;
    for (const auto color : kKeyframeColors) destination.*color = source.*color;
    CopyText(destination.text1, source.text1);
    CopyText(destination.text2, source.text2);

    if (source.colorTables) {
        // A new block starts with null tables, which lets `CopyColorTables` tell a table to
        // allocate from one to reuse.
        if (!destination.colorTables) destination.colorTables = new ColorTables;
        CopyColorTables(*destination.colorTables, *source.colorTables);
    } else {
        FreeTablesAttachment(destination);
    }

    if (source.quadParams) {
        CopyBlock(destination.quadParams, *source.quadParams);
    } else {
        delete std::exchange(destination.quadParams, nullptr);
    }
}

void CopyKeyframeUnlinked(KeyframeRecord& destination, const KeyframeRecord& source) {
    // Without this, `CopyKeyframeRecord` would write into or free the blocks that the old pointers
    // name, which may belong to another keyframe.
    destination.next = destination.prev = nullptr;
    destination.colorTables = nullptr;
    destination.quadParams = nullptr;
    CopyKeyframeRecord(destination, source);
}

void CopyColorTables(ColorTables& destination, const ColorTables& source) {
    for (const auto word : kColorTableWords) destination.*word = source.*word;
    // With three tables set and the fourth null, the words still arrive, but all of the
    // destination's tables are freed.
    if (std::ranges::all_of(kColorTableSlots, [&](auto slot) { return source.*slot != nullptr; })) {
        for (const auto slot : kColorTableSlots) CopyBlock(destination.*slot, *(source.*slot));
    } else {
        FreeColorTables(destination);
    }
}

void CopyImageItem(ImageItem& destination, const ImageItem& source) {
    destination.value = source.value;
    if (source.hDib) destination.hDib = CopyDibOrThrow(GlobalLock(source.hDib)).Release();
    if (source.lockedDib) destination.lockedDib = GlobalLock(CopyDibOrThrow(source.lockedDib).Release());
}

void RecordListDeleter::operator()(QRV_FILTERS* first) const {
    // The paths go while the records that point to them still exist; `FreeFilterChain` would drop
    // those pointers unfreed.
    for (const QRV_FILTERS& record : Linked(first)) FreeMotionPath(record.motionPath);
    FreeFilterChain(first);
}

FilterChainPtr CloneFilterChain(const QRV_FILTERS* first) {
    return CloneList(first, CopyFilterChain);
}

KeyframeListPtr CloneKeyframeChain(const KeyframeRecord* first) {
    return CloneList(first, CopyKeyframeChain);
}

TextItemListPtr CloneTextItemChain(const CTextItem* first) {
    return CloneList(first, CopyTextItemChain);
}

}  // namespace lumox
