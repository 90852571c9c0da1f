// What the reader's tests share: a folder, the messages shown, and a check that no block is left behind.
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/base/user_hooks.h"
#include "reader/qrvavi.h"
#include "rendershell/records/timeline.h"
#include "tests/support/media_files.h"
#include "tests/support/printers.h"
#include "tests/support/rgb_picture.h"

namespace lumox::test {

class ReaderTest : public testing::Test {
protected:
    ~ReaderTest() override {
        SetUserHooks(m_outerHooks);
        EXPECT_EQ(LiveGlobalBlocks(), m_blocksBefore);
    }

    static GlobalBlock Frame(const std::string& path, int frame, const SequenceInfo* sequence = nullptr) {
        return GlobalBlock::Adopt(QRV_AVIVIDEOREADFRAME(path.c_str(), frame, &sequence));
    }

    // Of no size when the frame cannot be read.
    static RgbPicture Picture(const std::string& path, int frame, const SequenceInfo* sequence = nullptr) {
        const GlobalBlock dib = Frame(path, frame, sequence);
        return dib ? PictureOf(dib) : RgbPicture();
    }

    std::vector<std::string> TakeMessages() { return std::exchange(m_messages, {}); }

    TempFolder m_folder;

private:
    std::vector<std::string> m_messages;
    UserHooks m_outerHooks = SetUserHooks({.showMessage = [this](auto text) { m_messages.emplace_back(text); }});
    size_t m_blocksBefore = LiveGlobalBlocks();
};

}  // namespace lumox::test
