/*
 * Edits a copy of the display preferences, so the caller's own stay as they were until it reads
 * Prefs and takes the result over.
 */
#include "motionpath/options/path_preference_dlg.h"

#include "resources/pathanim/option_ids.h"

namespace lumox::anim {

// The selected node is only read, to choose the style button that is set at the start.
CPathPreferenceDlg::CPathPreferenceDlg(const PathDisplayPrefs& prefs, const CPathNode& selected, CWnd* parent)
    : CDialog(IDD_PATH_PREFERENCE, parent), m_prefs(prefs), m_nodeStyle(StyleOf(selected)) {}

void CPathPreferenceDlg::DoDataExchange(CDataExchange& exchange) {
    // The buttons exclude each other, so one marker mode holds at a time.
    exchange.Radio(m_prefs.markerMode, {{IDC_DRAW_ALL_VECTORS, MarkerMode::AllVectors},
                                        {IDC_DRAW_SELECTED_VECTORS, MarkerMode::SelectedVectors},
                                        {IDC_DRAW_NO_VECTORS, MarkerMode::NoVectors},
                                        {IDC_DRAW_END_NODES, MarkerMode::EndNodes},
                                        {IDC_DRAW_NO_NODES, MarkerMode::None}});
    exchange.Radio(m_nodeStyle, {{IDC_DEFAULT_CORNER, VectorStyle::Corner},
                                 {IDC_DEFAULT_SMOOTH, VectorStyle::Smooth},
                                 {IDC_DEFAULT_SYMMETRIC, VectorStyle::Symmetric}});
}

}  // namespace lumox::anim
