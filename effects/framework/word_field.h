// Names one 16-bit word of a keyframe, whether the keyframe holds it itself or in one of its attachments.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rendershell/records/filter_records.h"

namespace lumox::fx {

struct QuadWord {
    size_t index = 0;
};

// Written as `&KeyframeRecord::param0`, `&ColorTables::word9` or `QuadWord{13}`.
class WordField {
public:
    constexpr WordField(int16_t KeyframeRecord::*param) : m_param(param) {}
    constexpr WordField(int16_t ColorTables::*word) : m_tableWord(word) {}
    constexpr WordField(QuadWord word) : m_quadWord(word) {}

    // The keyframe has its attachments.
    int16_t& In(KeyframeRecord& key) const { return m_param ? key.*m_param : InAttachment(key); }
    int16_t In(const KeyframeRecord& key) const { return m_param ? key.*m_param : InAttachment(key); }

private:
    int16_t& InAttachment(const KeyframeRecord& key) const {
        return m_tableWord ? key.colorTables->*m_tableWord : key.quadParams->words.at(m_quadWord.index);
    }

    int16_t KeyframeRecord::*m_param = nullptr;
    int16_t ColorTables::*m_tableWord = nullptr;
    QuadWord m_quadWord;
};

}  // namespace lumox::fx
