// The records that describe an effect, and the routines that initialise, copy and free them.
//
// Every record comes from plain `new`, so one module may free what another made. A copy that runs out of memory throws
// std::bad_alloc, and by then all that it has made hangs on the destination: freeing that leaves nothing behind.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/base/color.h"
#include "platform/base/global_memory.h"
#include "rendershell/records/effect_code.h"
#include "rendershell/records/linked_range.h"
#include "rendershell/records/path_records.h"
#include "rendershell/records/quad_params.h"

namespace lumox {

using Table256 = std::array<uint8_t, 256>;

// More room for a keyframe's settings. It owns its tables.
struct ColorTables {
    int16_t word0 = 0;
    int16_t word1 = 0;
    int16_t word2 = 0;
    int16_t word3 = 0;
    int16_t word4 = 0;
    int16_t word5 = 0;
    int16_t word6 = 0;
    int16_t word7 = 0;
    int16_t word8 = 0;  // for a transition, the progress at its start
    int16_t word9 = 0;  // and at its end
    Table256* table0 = nullptr;
    Table256* table1 = nullptr;
    Table256* table2 = nullptr;
    Table256* table3 = nullptr;
};

inline constexpr std::array kColorTableWords = {
    &ColorTables::word0, &ColorTables::word1, &ColorTables::word2, &ColorTables::word3, &ColorTables::word4,
    &ColorTables::word5, &ColorTables::word6, &ColorTables::word7, &ColorTables::word8, &ColorTables::word9};
inline constexpr std::array kColorTableSlots = {&ColorTables::table0, &ColorTables::table1, &ColorTables::table2,
                                                &ColorTables::table3};

enum class InterpMode : int16_t { KeyframesOff = -1, Linear = 0, Spline = 1, Discontinuous = 2 };

// An effect's settings at one position. What the words, colours and texts mean is up to each effect.
// A list is ordered by position. A keyframe owns its `colorTables` and `quadParams`.
struct KeyframeRecord {
    KeyframeRecord* next = nullptr;
    KeyframeRecord* prev = nullptr;
    int16_t enabled = 0;   // 1 when the effect applies in the interval that starts here
    int16_t position = 0;  // percent of the clip
    int16_t param0 = 0;
    int16_t param1 = 0;
    int16_t param2 = 0;
    int16_t param3 = 0;
    int16_t param4 = 0;
    int16_t param5 = 0;
    InterpMode interpMode = InterpMode::Linear;  // counts in the first keyframe only
    int16_t param6 = 0;
    int16_t param7 = 0;
    int16_t param8 = 0;
    int16_t param9 = 0;
    int16_t param10 = 0;
    COLORREF color0 = 0;
    COLORREF color1 = 0;
    COLORREF color2 = 0;
    COLORREF color3 = 0;
    COLORREF color4 = 0;
    ColorTables* colorTables = nullptr;
    void* reserved = nullptr;  // never copied
    QuadParams* quadParams = nullptr;
    char text1[128] = {};
    char text2[128] = {};
};

inline constexpr std::array kKeyframeParams = {
    &KeyframeRecord::param0, &KeyframeRecord::param1, &KeyframeRecord::param2, &KeyframeRecord::param3,
    &KeyframeRecord::param4, &KeyframeRecord::param5, &KeyframeRecord::param6, &KeyframeRecord::param7,
    &KeyframeRecord::param8, &KeyframeRecord::param9, &KeyframeRecord::param10};
inline constexpr std::array kKeyframeColors = {&KeyframeRecord::color0, &KeyframeRecord::color1,
                                               &KeyframeRecord::color2, &KeyframeRecord::color3,
                                               &KeyframeRecord::color4};

// A line of text; in a cel animation, the path of one cel.
struct CTextItem {
    char text[80] = {};
    CTextItem* next = nullptr;
    CTextItem* prev = nullptr;
    GlobalBlock bitmap;  // a picture that the host may keep with the item; never copied
    std::array<int16_t, 2> spare{};
};

// Pictures that belong to an effect. It owns both, each a packed DIB in global memory.
struct ImageItem {
    ImageItem* next = nullptr;
    int16_t value = 0;
    HGLOBAL hDib = nullptr;
    uint8_t* lockedDib = nullptr;
};

// One effect, and through `next` a chain of effects that apply in order. It owns its three lists.
struct QRV_FILTERS {
    QRV_FILTERS* next = nullptr;
    EffectCode code = EffectCode::None;
    char text[128] = {};
    CTextItem* textItems = nullptr;
    KeyframeRecord* keyframes = nullptr;
    ImageItem* imageItems = nullptr;
    CPathNode* motionPath = nullptr;  // of the two animation effects
    void* attachment = nullptr;       // not owned; copies share it
};

// These make a record as new again. They free nothing that it pointed to.
inline void InitFilterRecord(QRV_FILTERS& record) {
    record = {};
}
inline void InitKeyframeRecord(KeyframeRecord& keyframe) {
    keyframe = {};
}
inline void InitTextItem(CTextItem& item) {
    item = {};
}
inline void InitColorTables(ColorTables& tables) {
    tables = {};
}
inline void InitImageItem(ImageItem& item) {
    item = {};
}

// These free `first` and the records after it, with what each owns. They accept null.
void FreeFilterChain(QRV_FILTERS* first);  // leaves the motion paths alone
void FreeKeyframeChain(KeyframeRecord* first);
void FreeTextItemChain(CTextItem* first);
void FreeImageItemChain(ImageItem* first);

// These free what a record owns and leave null in its place. The record stays.
void FreeFilterLists(QRV_FILTERS& record);  // leaves the motion path alone
void FreeKeyframeAttachments(KeyframeRecord& keyframe);
void FreeColorTables(ColorTables& tables);
void FreeImageItem(ImageItem& item);

// These copy the list that starts at `source`. `destination` is initialised and becomes the first record of the copy.
void CopyFilterChain(QRV_FILTERS& destination, const QRV_FILTERS& source);
void CopyKeyframeChain(KeyframeRecord& destination, const KeyframeRecord& source);
void CopyTextItemChain(CTextItem& destination, const CTextItem& source);
void CopyImageItemChain(ImageItem& destination, const ImageItem& source);

// Copies all but `next` and the image items into a record that owns nothing yet. Only an animation's path is copied.
void CopyFilterRecord(QRV_FILTERS& destination, const QRV_FILTERS& source);
// Copies all but the links. The destination's attachments are reused, made or freed to match the source's.
void CopyKeyframeRecord(KeyframeRecord& destination, const KeyframeRecord& source);
// The same, into a keyframe whose links and attachments are to be forgotten, not freed.
void CopyKeyframeUnlinked(KeyframeRecord& destination, const KeyframeRecord& source);
// Copies the words. The tables go only as a full set: when the source lacks one, the destination loses all four.
void CopyColorTables(ColorTables& destination, const ColorTables& source);
// Copies the value and the pictures into an item that owns none yet.
void CopyImageItem(ImageItem& destination, const ImageItem& source);

// Owners of whole lists. Unlike `FreeFilterChain`, the owner of a chain frees its motion paths too.
struct RecordListDeleter {
    void operator()(QRV_FILTERS* first) const;
    void operator()(KeyframeRecord* first) const { FreeKeyframeChain(first); }
    void operator()(CTextItem* first) const { FreeTextItemChain(first); }
};
using FilterChainPtr = std::unique_ptr<QRV_FILTERS, RecordListDeleter>;
using KeyframeListPtr = std::unique_ptr<KeyframeRecord, RecordListDeleter>;
using TextItemListPtr = std::unique_ptr<CTextItem, RecordListDeleter>;

// Deep copies of the list that starts at `first`; null for null.
FilterChainPtr CloneFilterChain(const QRV_FILTERS* first);
KeyframeListPtr CloneKeyframeChain(const KeyframeRecord* first);
TextItemListPtr CloneTextItemChain(const CTextItem* first);

}  // namespace lumox
