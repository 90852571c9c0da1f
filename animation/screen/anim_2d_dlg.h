// "Video Screen Animation": the clip is mapped onto a four-cornered screen that moves along a path.
#pragma once

#include <deque>

#include "animation/screen/corner_editor.h"
#include "animation/screen/rotation_controls.h"
#include "animation/screen/screen_patch.h"
#include "animation/screen/source_picture.h"
#include "motionpath/path_dlg.h"

namespace lumox::anim {

// Adds a four-cornered screen to the path editing of CPathDlg. Commands change the selected node,
// the settings or the flags below, and the paint methods draw from that state.
class CAnim2DDlg final : public CPathDlg {
public:
    // The context's chain ends with its effect.
    explicit CAnim2DDlg(const AnimationContext& context);

private:
    // The full-screen window is constructed from this dialog and may use its private state.
    friend class CFull2D;

    void OnInitDialog() override;
    void OnOK() override;
    bool PreTranslateMessage(const Message& message) override;
    void OnMouseMove(Point point) override;
    // A right click switches between corners and curve, wherever it lands.
    void OnRButtonDown(Point) override { OnEditCurve(); }

    bool LoadPath(const std::string& fileName) override;
    bool SavePath(const std::string& fileName) override;
    void ShowSelectedNode() override;
    EditTool& ActiveTool() override;
    std::unique_ptr<CFullScreenWindow> MakeFullScreenWindow() override;
    bool EditSelectionStyleAt(Point point) override;
    bool EditCornerStyle(size_t corner);

    void OnEditCurve() { SetCornerMode(!m_cornerMode); }
    void SetCornerMode(bool on);
    void SetEdgeMode(EdgeMode mode);
    void OnFaceMode();
    void OnFaceSliderMouseUp();
    void OnShape(ScreenShape shape);
    void OnFitToScreen();
    void OnResizeCorners();
    void OnSnapCorner();
    void OnMovieQuality();
    void OnShowClip();
    void OnShowEffect();
    void OnMore();
    void ShowPanel(bool show);

    // In anim_2d_preview.cpp.
    void OnPaint(CDC& dc) override;
    void DrawPicture(CDC& dc) override;
    void DrawScreen(CDC& dc) const;
    void DrawMappedClip(CDC& dc);
    // False, after a message, when there is no memory for the frame.
    bool DrawEffect(CDC& dc, Point topLeft, int32_t time) const;
    DibView SelectedPicture();
    // Const only as far as the dialog's own members go: it writes to the header.
    void StoreMapMode(bool filtered) const;
    std::optional<QuickPlayRecipe> PrepareQuickPlay() override;
    QuickPlayRecipe ClipQuickPlay() const;
    QuickPlayRecipe OutlineQuickPlay();

    // Must stay ahead of `m_cornerEditor`, whose constructor receives it; members are constructed
    // in the order of declaration.
    ScreenSettings m_settings;
    CornerEditor m_cornerEditor;
    SourcePicture m_source;
    RotationControls m_rotation;
    // Growing a deque at its end does not move the elements already in it, so each PointFields
    // keeps its address.
    std::deque<PointFields> m_cornerFields;
    Size m_fullSize;  // with the right-hand panel
    bool m_moreExpanded = false;
    // Whether the mouse edits the selected node's corners instead of the path.
    bool m_cornerMode = false;
    bool m_showClip = false;
    bool m_showEffect = false;  // for the next paint only
};

}  // namespace lumox::anim
