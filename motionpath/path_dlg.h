// What the screen and the cel animation dialog have in common: the path with its editing area and key frames, the node
// fields, the path commands, full screen, quick play and help. A derived dialog adds its picture and its own settings.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "motionpath/full_screen_window.h"
#include "motionpath/key_frame_bar.h"
#include "motionpath/model/clip_timing.h"
#include "motionpath/model/gravity_path.h"
#include "motionpath/path_display_prefs.h"
#include "motionpath/path_editor.h"
#include "motionpath/point_fields.h"
#include "motionpath/quick_play.h"
#include "motionpath/working_copy.h"
#include "platform/ui/dialog.h"
#include "rendershell/records/filter_records.h"

namespace lumox::anim {

// The host's records, which outlive the dialog.
struct AnimationContext {
    Project& project;
    TimelineNode& clipNode;
    QRV_FILTERS& effect;
    const QRV_FILTERS* chain;  // what the clip is rendered with; may be null
};

// Where the two dialogs differ in nothing but a value. The ids that they share are in resources/pathanim/path_ids.h.
struct PathDialogTraits {
    int templateId = 0;
    PathKind kind = PathKind::Screen;
    std::string_view fileExtension;  // without its dot
    int helpContext = 0;
    float stillFrameRate = kDefaultFrameRate;

    // Controls.
    int keySlider = 0;
    std::optional<int> keyIcon;  // shown only while the slider stands on a key frame
    int nodeNumber = 0;
    PointFields::Ids nodePosition;
    int quickPlay = 0;
    int help = 0;
    int enterGoesTo = 0;  // gets the focus when Enter is pressed outside the edits

    // Menu items.
    int loadPath = 0;
    int flipHorizontally = 0;
    int flipVertically = 0;
    int reversePath = 0;
    int showCurve = 0;
    int fullScreen = 0;
};

// The editing area is the top left corner of the client area, so its coordinates are those of the path.
class CPathDlg : public CDialog {
public:
    // After IDOK: leaves what was edited with the effect. Without this the effect gets back what it had.
    virtual void Commit() { m_workingPath.Commit(); }

protected:
    // Until the dialog is destroyed, the effect points to a copy of its path, or to a new one if it had none that is
    // sound (`IsSoundPath`).
    CPathDlg(const PathDialogTraits& traits, const AnimationContext& context);

    // Fills the editing area. The guides and the path are drawn over it.
    virtual void DrawPicture(CDC& dc) = 0;
    // Reads the file and hands its path to `ReplacePath`. False, with nothing changed, when the file is not valid.
    virtual bool LoadPath(const std::string& fileName) = 0;
    virtual bool SavePath(const std::string& fileName) = 0;
    // Nothing, once the user has been told why, when there is nothing to play.
    virtual std::optional<QuickPlayRecipe> PrepareQuickPlay() = 0;

    // Writes the fields that show the selected node.
    virtual void ShowSelectedNode();
    virtual EditTool& ActiveTool() { return m_editor; }
    virtual std::unique_ptr<CFullScreenWindow> MakeFullScreenWindow() { return std::make_unique<CFullCell>(*this); }
    // For a double click that is not on the selected node itself. Tells whether the user changed anything.
    virtual bool EditSelectionStyleAt(Point) { return false; }

    const AnimationContext& Context() const { return m_context; }
    const ClipTiming& Clip() const { return m_clip; }
    bool IsNewPath() const { return m_newPath; }
    EditedPath& Path() { return m_path; }
    PathHeader& Header() const { return *m_path.First().header; }
    CPathNode& Selected() const { return m_path.Selected(); }
    // The time of the selected node, inside the clip.
    int32_t SelectedTime() const { return m_clip.TimeAt(Selected().transform->keyTime); }

    // Into a 24-bit picture, with these effects on the clip.
    void RenderClip(int32_t time, DibView picture, const QRV_FILTERS* chain) const;
    // Whose start and end the new path has.
    enum class Times { OfOldPath, OfNewPath };
    void ReplacePath(MotionPathPtr path, Times times = Times::OfOldPath);
    // After any change: rewrites the node's fields and repaints.
    void Refresh();
    void CancelDrags();
    void StopQuickPlay() { m_quickPlay.Stop(); }

    void OnDeleteKeyframe();
    void OnNoMotion();
    void OnEnter();
    // A key frame where the slider stands. No control asks for it.
    void AddKeyAtSlider();

    // A derived dialog calls these from its own. After `OnInitDialog` the fields show the first node.
    void OnInitDialog() override;
    void OnOK() override;
    void OnPaint(CDC& dc) override;
    void OnMouseMove(Point point) override;

private:
    friend class CFullScreenWindow;

    void OnCancel() override;
    bool OnCommand(Command command) override;
    void OnTimer(int timerId) override;
    int OnSetCursor(Point point) override;
    void OnLButtonDown(Point point) override;
    void OnLButtonUp(Point point) override;
    void OnLButtonDblClk(Point point) override;
    void OnCancelMode() override;
    void PressTool(CWnd& window, Point point);
    bool EditNodeStyle(CPathNode& node);

    void DrawPath(CDC& dc) const;
    void DrawShownPath(CDC& dc) const;
    void ShowTimes();
    void ShowPosition(int percentId, int timeId, int percent) const;
    void ShowCurrentKey() const;
    CSlider& KeySlider() const { return Control<CSlider>(m_traits.keySlider); }

    void OnNodePicked();
    void OnNodeTyped(Point position);
    void OnKeyFrameSliderChange();
    void OnClearAllKeyframes();
    std::optional<std::string> ChoosePathFile(bool save) const;
    void OnLoadPath();
    void OnSavePath();
    void OnPreference();
    void OnGravityPath();
    void OnFlipHorizontal();
    void OnFlipVertical();
    void OnReversePath();
    void OnShowCurve();
    void OnFullScreen();
    void OnQuickPlay();
    void OnHelp();

    PathDialogTraits m_traits;
    AnimationContext m_context;
    ClipTiming m_clip;
    bool m_newPath;
    WorkingCopy<MotionPathPtr> m_workingPath;
    EditedPath m_path;
    PathEditor m_editor;
    KeyFrameBar m_keyBar;
    PointFields m_nodeFields;
    QuickPlay m_quickPlay;
    std::unique_ptr<CFullScreenWindow> m_fullScreen;
    PathDisplayPrefs m_prefs;
    GravitySettings m_gravity;
};

}  // namespace lumox::anim
