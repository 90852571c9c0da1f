// A screen animation on a clip of two seconds, red for the first and green for the second.
#pragma once

#include "animation/pathanim.h"
#include "motionpath/model/edited_path.h"
#include "motionpath/model/screen.h"
#include "resources/pathanim/option_ids.h"
#include "resources/pathanim/path_ids.h"
#include "resources/pathanim/screen_ids.h"
#include "standins/host/core/timeline.h"
#include "tests/support/media_files.h"
#include "tests/support/ui/dialog_driver.h"

namespace lumox::test {

class ScreenAnimationTest : public testing::Test {
protected:
    static constexpr Point kFirstNode{40, 120};
    static constexpr Point kMiddle{160, 120};
    static constexpr Point kLastNode{280, 120};

    ScreenAnimationTest() {
        m_movie =
            MakeFlatMovie(m_folder, "clip.avi", {kRed, kRed, kRed, kRed, kGreen, kGreen, kGreen, kGreen}, {64, 48}, 4);
        m_timeline.AddClip(m_movie);
    }
    ~ScreenAnimationTest() override { FreeMotionPath(m_effect.motionPath); }

    // Returns the entry's result. A dialog that the script leaves open is cancelled.
    int Edit(const Script& script, QRV_FILTERS* chain = nullptr) {
        int result = -1;
        Drive([&] { result = INITANIM2D(&m_timeline.GetProject(), &m_timeline.EditedNode(), &m_effect, chain); },
              [&](DialogDriver& dialog) {
                  script(dialog);
                  if (dialog.IsOpen()) dialog.Close();
              });
        return result;
    }

    // Of the path that hangs on the effect, which while the dialog is open is the one being edited.
    CPathNode& Node(int index) const { return *std::next(Linked(m_effect.motionPath).begin(), index); }
    std::vector<int> Keys() const {
        std::vector<int> keys;
        for (const CPathNode& node : Linked(m_effect.motionPath)) keys.push_back(KeyPosition(node));
        return keys;
    }
    static Point KeyMarker(const DialogDriver& dialog, int percent) {
        return {21 + 4 * percent, dialog.RectOf(anim::IDC_KEY_BAR).top};
    }

    TempFolder m_folder;
    std::string m_movie;
    host::Timeline m_timeline;
    QRV_FILTERS m_effect{.code = EffectCode::ScreenAnimation};
};

}  // namespace lumox::test
