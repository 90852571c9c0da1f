// Convolution: filters the picture with a kernel of 5 by 5 that the user types in.
#pragma once

#include <array>
#include <deque>

#include "effects/framework/bound_effect_dialog.h"
#include "effects/pieces/number_edit.h"

namespace lumox::fx {

class CConvolutionDialog : public CBoundEffectDialog {
public:
    explicit CConvolutionDialog(CWnd* parent);

private:
    void OnInitDialog() override;
    void SaveToKeyframe(KeyframeRecord& key, bool wholeList) override;

    void BindEdit(int& member, QuadWord word, int initial, int editId, NumberEditOptions options);
    // Makes the scale the one under which an even area keeps its brightness.
    void ScaleToKernel();
    void SetScale(int scale);
    void OnReset();

    std::array<int, 25> m_kernel{};  // in rows from the top
    int m_scale = 0;                 // the divisor
    int m_offset = 0;                // added after the division

    std::deque<CNumberEdit> m_edits;
};

}  // namespace lumox::fx
