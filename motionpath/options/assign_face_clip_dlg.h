// "Assign Face Clip", for the faces of a box. Its buttons select nothing.
#pragma once

#include "platform/ui/dialog.h"
#include "resources/pathanim/option_ids.h"

namespace lumox::anim {

class CAssignFaceClipDlg : public CDialog {
public:
    explicit CAssignFaceClipDlg(CWnd* parent = nullptr) : CDialog(IDD_ASSIGN_FACE_CLIP, parent) {}
};

}  // namespace lumox::anim
