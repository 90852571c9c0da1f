// What all effect dialogs do alike: the preview, the keyframes and their timeline, copy and paste, quick play and help.
#pragma once

#include <functional>

#include "effects/framework/edited_clip.h"
#include "effects/framework/keyframe_panel.h"
#include "effects/framework/keyframe_strip.h"
#include "effects/framework/piece_stack.h"
#include "effects/framework/quick_play.h"
#include "effects/keyframes/keyframe_list.h"
#include "effects/pieces/picture_rect.h"
#include "platform/ui/dialog.h"

namespace lumox::fx {

// Where a save of a dialog's members goes. A setting that nobody has set since it was loaded is saved as the very word
// that it came from when it goes back there, so that neither a slider's echo nor a change of another setting rewrites
// it; anywhere else its value decides the word.
enum class SaveTarget {
    Origin,     // after a change, the keyframes that the members were loaded from: the one at the cursor, or all
    Keyframes,  // keyframes given the values shown as new ones: the words loaded before stand for them no more
    Aside,      // a record beside the list: the clipboard, or the one that Show Effect renders. What such a save also
                // copies into the list goes back there as it came, so that showing or copying stores nothing.
};

// A dialog keeps the settings that it shows in members, and supplies the four operations that move them to and from a
// keyframe; `CBoundEffectDialog` derives those from a table. What it draws, or lets the mouse do, it leaves to pieces.
class CEffectDialogBase : public CDialog {
public:
    // Runs the dialog on a copy of the effect's keyframes. True after OK, when `effect` has been given the result.
    bool Edit(QRV_FILTERS& effect, EffectCode code, const EditedClip& clip);

    // The rest is for the dialog's pieces.
    void AddPiece(CDialogPiece& piece) { m_pieces.Add(piece); }
    CKeyframeList& Keys() { return m_keys; }
    const CKeyframeStrip& Strip() const { return m_strip; }
    const EditedClip& Clip() const { return m_clip; }
    bool IsQuickPlaying() const { return m_panelState.playing; }

    // The user has changed a member: saves all settings at the cursor, if a keyframe is there to take them.
    void StoreChange() { StoreAtCursor(SaveTarget::Origin); }
    // Saves the settings that hold for the whole clip, wherever the cursor is.
    void StoreWholeClipSettings() { Save(*m_pScratch->keyframes, true, SaveTarget::Origin); }
    // While `SaveToKeyframe` runs: what the record that it is given is.
    SaveTarget SavingTo() const { return m_savingTo; }
    // For `SaveToKeyframe`: runs `save` on every keyframe of the list, as a save of that keyframe.
    void SaveIntoList(const std::function<void(KeyframeRecord&)>& save);
    void LoadSettingsAtCursor();
    // For enabling, showing and captions that follow from the members, from keyframes being on, or from quick play.
    // It runs whenever one of those has changed, and must itself set no slider.
    virtual void UpdateControlStates() {}

    // The area of the preview, and where the picture lies in the middle of it.
    Rect GetPreviewRect() const;
    const CPictureRect& Picture() const { return m_picture; }
    // Null until the first render.
    HGLOBAL PreviewFrame() const { return m_preview.Handle(); }
    virtual void InvalidatePreview();

protected:
    CEffectDialogBase(int templateId, CWnd* parent);

    // Writes the members into `key`. With keyframes off, animated settings go into every keyframe as well; with
    // `wholeList`, so do those that are not animated. Every keyframe that these four see has all its attachments.
    virtual void SaveToKeyframe(KeyframeRecord& key, bool wholeList) = 0;
    // Fills a keyframe that is all zero. The window does not exist yet.
    virtual void SetDefaults(KeyframeRecord& key) = 0;
    // Touches no control.
    virtual void LoadFromKeyframe(const KeyframeRecord& key) = 0;
    // Shows the members. Sliders answer being set, so this may save.
    virtual void InitControls() = 0;

    virtual bool CanSaveAtCursor() const { return m_keys.CanSaveAtCursor(); }
    // The preview frame has just been given the clip at the cursor, without the edited effect.
    virtual void OnClipRendered() {}
    // The control under whose right edge the position slider ends.
    virtual int PositionSliderAnchor() const;
    virtual void DrawPreview(CDC& dc) { DrawFramedPicture(dc, PreviewFrame()); }

    // Draws a frame of the preview's size in the preview's place; for null, only the borders.
    void DrawFramedPicture(CDC& dc, HGLOBAL frame) const;
    void RefreshPieces() const { m_pieces.Refresh(); }
    // For the constructor of a dialog with nothing to interpolate.
    void DisableInterpolationOption() { m_panelState.optionEnabled = false; }
    // For the constructor of a dialog whose keyframes are always alike.
    void HideKeyframeStrip() { m_strip.Hide(); }
    // What Copy Settings has saved.
    KeyframeRecord& ClipboardKeyframe() const { return *m_pClipboard; }
    void OnKeyframesButton();

    void OnInitDialog() override;
    void OnOK() override;
    LRESULT WindowProc(const Message& message) override;
    bool OnCommand(Command command) override;
    void OnPaint(CDC& dc) override;
    void OnTimer(int timerId) override;
    int OnSetCursor(Point point) override { return m_pieces.CursorAt(point).value_or(IDC_ARROW); }
    void OnLButtonDown(Point point) override { m_pieces.OnLButtonDown(point); }
    void OnMouseMove(Point point) override { m_pieces.OnMouseMove(point); }
    void OnLButtonUp(Point point) override { m_pieces.OnLButtonUp(point); }
    void OnLButtonDblClk(Point point) override { m_pieces.OnLButtonDblClk(point); }
    void OnCancelMode() override { m_pieces.EndDrag(); }

    // Show Effect renders it and OK stores it. A dialog that offers several effects changes it.
    EffectCode m_effectCode = EffectCode::None;

private:
    bool PrepareKeyframes(const KeyframeRecord* hostKeys);
    void Save(KeyframeRecord& key, bool wholeList, SaveTarget target);
    void StoreAtCursor(SaveTarget target);
    void UpdatePanel();

    void CreatePreview();
    // `effect` goes on top of the clip's other effects, and may be null.
    void RenderPreview(QRV_FILTERS* effect);
    void ShowClipAtCursor();
    void OnShowEffect();

    void OnSliderMoved(int id, int position);
    void OnSliderReleased(int id, int position);
    void MoveCursor(int position);
    void StepCursor(int change);

    void OnAddKeyframe();
    void OnDeleteKeyframe();
    void OnEnableDisable();
    void OnOption();
    void OnCopySettings();
    void OnPasteSettings();
    void OnHelp();

    void OnQuickPlay();
    bool StartQuickPlay();
    void StopQuickPlay();
    void ShowNextQuickPlayFrame();

    EditedClip m_clip;
    CKeyframeList m_keys;
    FilterChainPtr m_pScratch;  // the effect with the settings on screen as its only keyframe
    KeyframeListPtr m_pClipboard;
    SaveTarget m_savingTo = SaveTarget::Origin;

    CPictureRect m_picture;
    GlobalBlock m_preview;
    bool m_previewRequested = false;
    CQuickPlay m_quickPlay;

    CPieceStack m_pieces{*this};
    CKeyframeStrip m_strip{*this};
    CKeyframePanel m_panel{*this, m_keys, m_clip};
    PanelState m_panelState;
};

}  // namespace lumox::fx
