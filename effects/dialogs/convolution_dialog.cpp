/*
 * Edits a kernel, its divisor and an offset, all kept for the whole clip. Entering a coefficient
 * or the offset recomputes the divisor from the kernel; a typed divisor stands until then.
 */
#include "effects/dialogs/convolution_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

#include "resources/fxpanel/convolution.h"

namespace lumox::fx {
namespace {

constexpr std::array<int, kKernelSide* kKernelSide> kIdentity = {
    0, 0, 0, 0, 0,  //
    0, 0, 0, 0, 0,  //
    0, 0, 1, 0, 0,  //
    0, 0, 0, 0, 0,  //
    0, 0, 0, 0, 0,
};

// The coefficients come first.
constexpr QuadWord kScaleWord{kIdentity.size()};
// The coefficients take words 0 to 24, the scale word 25 and the offset word 26.
constexpr QuadWord kOffsetWord{kIdentity.size() + 1};

}  // namespace

CConvolutionDialog::CConvolutionDialog(CWnd* parent) : CBoundEffectDialog(IDD_CONVOLUTION, parent) {
    const auto rescale = [this] { ScaleToKernel(); };
    for (size_t index = 0; index < m_kernel.size(); ++index) {
        BindEdit(m_kernel[index], {index}, kIdentity[index],
                 IDC_CONVOLUTION_FIRST_COEFFICIENT + static_cast<int>(index),
                 {.min = -999, .max = 999, .onEntered = rescale});
    }
    // No onEntered here: rescaling would overwrite the number just typed.
    BindEdit(m_scale, kScaleWord, 1, IDC_CONVOLUTION_SCALE, {.min = 1});
    BindEdit(m_offset, kOffsetWord, 0, IDC_CONVOLUTION_OFFSET, {.min = -255, .max = 255, .onEntered = rescale});
    MapMessages(this, {{Clicked(IDC_CONVOLUTION_RESET), &CConvolutionDialog::OnReset}});
    DisableInterpolationOption();
}

void CConvolutionDialog::BindEdit(int& member, QuadWord word, int initial, int editId, NumberEditOptions options) {
    Bind(member, word, WholeClip, {.initial = initial});
    // A deque does not move its elements when it grows at the end, so each edit stays at the
    // address where it was built.
    m_edits.emplace_back(*this, editId, member, std::move(options));
}

void CConvolutionDialog::OnInitDialog() {
    CBoundEffectDialog::OnInitDialog();
    // Starting in a coefficient would cost the user a typed scale at the first click anywhere else.
    GetDlgItem(IDOK).SetFocus();
}

void CConvolutionDialog::SaveToKeyframe(KeyframeRecord& key, bool wholeList) {
    // The scale is a divisor, so anything below 1 is replaced before it reaches the keyframe.
    if (m_scale < 1) SetScale(1);
    CBoundEffectDialog::SaveToKeyframe(key, wholeList);
}

void CConvolutionDialog::ScaleToKernel() {
    // A kernel that sums to 9 gets scale 9, and one that sums to -8 gets 8. A sum of 0, as with 8
    // amid eight times -1, is raised to 1 by SetScale.
    SetScale(std::abs(std::reduce(m_kernel.begin(), m_kernel.end())));
    RefreshPieces();
}

void CConvolutionDialog::SetScale(int scale) {
    m_scale = std::clamp(scale, 1, INT16_MAX);
    SetDlgItemInt(IDC_CONVOLUTION_SCALE, m_scale);
}

void CConvolutionDialog::OnReset() {
    m_kernel = kIdentity;
    m_scale = 1;
    m_offset = 0;
    // The members were set behind the controls' backs, so the controls are refreshed before the
    // change is stored.
    InitControls();
    StoreChange();
}

}  // namespace lumox::fx
