#include "effects/dialogs/repetition_dialog.h"

#include "resources/fxpanel/repetition.h"

namespace lumox::fx {
namespace {

constexpr NumberOptions kCount{.initial = 2, .min = 1, .max = 10};

NumberEditOptions CountEdit(int spinId) {
    return {.min = kCount.min, .max = kCount.max, .spinId = spinId};
}

}  // namespace

CRepetitionDialog::CRepetitionDialog(CWnd* parent)
    : CBoundEffectDialog(IDD_REPETITION, parent),
      m_columnsEdit(*this, IDC_REPETITION_COLUMNS, m_columns, CountEdit(IDC_REPETITION_COLUMNS_SPIN)),
      m_rowsEdit(*this, IDC_REPETITION_ROWS, m_rows, CountEdit(IDC_REPETITION_ROWS_SPIN)) {
    Bind(m_columns, &KeyframeRecord::param0, Animated, kCount);
    Bind(m_rows, &KeyframeRecord::param1, Animated, kCount);
    Bind(m_movieQuality, &KeyframeRecord::param2, WholeClip).Check(IDC_REPETITION_MOVIE_QUALITY);
}

}  // namespace lumox::fx
