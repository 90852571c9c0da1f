// "Cel Animation Filter": moves a sequence of cels along a path, over the clip.
#pragma once

#include <optional>

#include "animation/cel/cel_painter.h"
#include "animation/cel/cel_speed_fields.h"
#include "motionpath/path_dlg.h"

namespace lumox::anim {

class CAnimCellDlg : public CPathDlg {
public:
    explicit CAnimCellDlg(const AnimationContext& context);

    void Commit() override;

private:
    void OnInitDialog() override;
    void OnOK() override;
    void DrawPicture(CDC& dc) override;
    bool LoadPath(const std::string& fileName) override;
    bool SavePath(const std::string& fileName) override;
    std::optional<QuickPlayRecipe> PrepareQuickPlay() override;

    const CelSet& Cels() const { return m_painter.Cels(); }
    bool HasCels() const { return !Cels().files.empty(); }
    void SetCels(CelSet cels, int framesPerCel);
    // With the settings that `header` has for them.
    void TakeStoredCels(std::vector<std::string> files, const PathHeader& header);
    void StoreCelSettings() const;
    void ShowCel(bool show);
    void OnAttachNewCel();

    // Does nothing when `m_clipFrame` already shows that time.
    void RenderClipFrame(int32_t time);
    void RenderCelFrame();
    bool DrawQuickPlayFrame(CDC& dc, const QuickPlayStep& step, CelPainter& painter);

    WorkingCopy<TextItemListPtr> m_workingCels;
    CelPainter m_painter;
    CelSpeedFields m_speed;
    bool m_showCel = true;
    GlobalBlock m_picture;  // of the whole editing area
    GlobalBlock m_clipFrame;
    std::optional<int32_t> m_clipFrameTime;
};

}  // namespace lumox::anim
