/*
 * Runs the dialog that moves a series of cels along a path over the clip. SetCels is where a new
 * series enters, whether from the effect, a path file or the picker; it updates the working list,
 * painter, speed and path header together. The preview layers a cached clip frame and the current
 * cel in m_picture, while quick play renders each step into a buffer of its own. Edits to the cel
 * list stay in a working copy until Commit.
 */
#include "animation/cel/anim_cell_dlg.h"

#include <algorithm>
#include <utility>

#include "animation/mapper/cel_paste.h"
#include "animation/mapper/huge_block.h"
#include "motionpath/cels/collect_cel_file_dlg.h"
#include "motionpath/model/bezier.h"
#include "motionpath/model/path_file.h"
#include "platform/base/numeric.h"
#include "platform/base/user_hooks.h"
#include "resources/pathanim/cel_ids.h"

namespace lumox::anim {
namespace {

constexpr PathDialogTraits kTraits{
    .templateId = IDD_CEL_ANIMATION,
    .kind = PathKind::Cel,
    .fileExtension = "ca",
    .helpContext = 1510,
    .keySlider = IDC_CEL_KEY_SLIDER,
    .nodeNumber = IDC_CEL_NODE_NUMBER,
    .nodePosition = {IDC_CEL_NODE_X, IDC_CEL_NODE_Y},
    .quickPlay = IDC_CEL_QUICK_PLAY,
    .help = IDC_CEL_HELP,
    .enterGoesTo = IDOK,
    .loadPath = ID_CEL_LOAD_PATH,
    .flipHorizontally = ID_CEL_FLIP_HORIZONTALLY,
    .flipVertically = ID_CEL_FLIP_VERTICALLY,
    .reversePath = ID_CEL_REVERSE_PATH,
    .showCurve = ID_CEL_SHOW_CURVE,
    .fullScreen = ID_CEL_FULL_SCREEN,
};

void Blacken(DibView picture) {
    // Relies on biSizeImage being set in the header; with 0 there, nothing would be cleared.
    FillHugeBlock(picture.Bits(), 0, picture.Header().biSizeImage);
}

}  // namespace

// An existing path starts from a cloned cel list, a new one from none. The speed gets the clip's
// length in frames, worked out in 64 bits: 2000 ms at 25 frames a second make 50. The two picture
// buffers may come out empty, which OnInitDialog checks.
CAnimCellDlg::CAnimCellDlg(const AnimationContext& context)
    : CPathDlg(kTraits, context),
      m_workingCels(context.effect.textItems, IsNewPath() ? nullptr : CloneTextItemChain(context.effect.textItems)),
      m_speed(*this, int64_t{Clip().Span()} * context.project.framesPerSecond / 1000),
      m_picture(AllocDib(kEditArea.GetSize())),
      m_clipFrame(AllocDib(kFrameArea.GetSize())) {
    MapMessages(this, {{Clicked(IDC_ATTACH_CEL), &CAnimCellDlg::OnAttachNewCel}});
    MapCommand(Clicked(ID_SHOW_CEL), [this] { ShowCel(!m_showCel); });
}

void CAnimCellDlg::Commit() {
    CPathDlg::Commit();
    m_workingCels.Commit();
}

void CAnimCellDlg::OnInitDialog() {
    // Ends the dialog before anything is drawn, since the drawing code uses both buffers without
    // checking them.
    if (!m_picture || !m_clipFrame) {
        ShowMessage("Not enough memory!");
        EndDialog(IDCANCEL);
        return;
    }
    CPathDlg::OnInitDialog();
    TakeStoredCels(CelFilesOf(m_workingCels.Get()), Header());
}

void CAnimCellDlg::OnOK() {
    if (!HasCels()) {
        ShowMessage("No bitmaps attached!");
        return;
    }
    // The header must carry the current cel settings before the base class handles OK.
    StoreCelSettings();
    CPathDlg::OnOK();
}

bool CAnimCellDlg::LoadPath(const std::string& fileName) {
    // A file that cannot be read leaves the current path and cels as they were.
    std::optional<CelPath> loaded = ReadCelPathFile(fileName);
    if (!loaded) return false;
    ReplacePath(std::move(loaded->path));
    // Header() is read after ReplacePath, so that the cel settings are taken once the loaded path
    // is in place.
    TakeStoredCels(std::move(loaded->cels), Header());
    ShowCel(true);
    return true;
}

bool CAnimCellDlg::SavePath(const std::string& fileName) {
    StoreCelSettings();
    return WriteCelPathFile(Path().First(), Cels().files, fileName);
}

void CAnimCellDlg::SetCels(CelSet cels, int framesPerCel) {
    // The list is made before the set is moved into the painter, because the move may leave the
    // file names empty.
    m_workingCels.Replace(MakeCelList(cels.files));
    m_painter = CelPainter(std::move(cels));
    m_speed.Reset(Cels().Count(), framesPerCel);
    // Comes after the painter and the speed are renewed, since the header is filled from them.
    StoreCelSettings();
    Refresh();
}

void CAnimCellDlg::TakeStoredCels(std::vector<std::string> files, const PathHeader& header) {
    CelSet cels{std::move(files), header.keyColor};
    // The stored size counts only if both sides are positive. If either is 0, the set keeps its
    // default size.
    if (std::min(header.celWidth, header.celHeight) > 0) cels.size = {header.celWidth, header.celHeight};
    SetCels(std::move(cels), header.mode);
}

// The header's mode field holds the frames per cel, which TakeStoredCels reads back. Sizes and the
// count are limited to 16 bits, so 40000 is stored as 32767.
void CAnimCellDlg::StoreCelSettings() const {
    PathHeader& header = Header();
    header.mode = m_speed.FramesPerCel();
    header.celWidth = Saturate<int16_t>(Cels().size.width);
    header.celHeight = Saturate<int16_t>(Cels().size.height);
    header.keyColor = Cels().keyColor;
    header.celCount = Saturate<int16_t>(Cels().Count());
}

void CAnimCellDlg::ShowCel(bool show) {
    m_showCel = show;
    GetMenu().CheckMenuItem(ID_SHOW_CEL, show);
    Refresh();
}

void CAnimCellDlg::OnAttachNewCel() {
    // Playback has to stop first, because its frames use m_speed, which SetCels resets.
    StopQuickPlay();
    CCollectCelFileDlg picker(Cels(), Clip().frameRate, Clip().Span(), this);
    // A newly picked series starts at one frame per cel; cancelling changes nothing.
    if (picker.DoModal() == IDOK) SetCels(picker.Cels(), 1);
}

void CAnimCellDlg::DrawPicture(CDC& dc) {
    RenderCelFrame();
    dc.DrawDib(kEditArea, m_picture);
}

void CAnimCellDlg::RenderClipFrame(int32_t time) {
    // Keeps the last rendered frame, so redrawing at an unchanged time costs no new rendering. The
    // new time is recorded in the same step.
    if (std::exchange(m_clipFrameTime, time) == time) return;
    Blacken(m_clipFrame);
    RenderClip(time, m_clipFrame, Context().chain);
}

void CAnimCellDlg::RenderCelFrame() {
    RenderClipFrame(SelectedTime());
    // The layers go from back to front: black, the clip frame in the middle of the edit area, then
    // the cel.
    Blacken(m_picture);
    PasteCelWithKeyColor(m_clipFrame, m_picture, kEditArea.Center(), RGB(0, 1, 2), 0);
    if (!m_showCel || !HasCels()) return;

    // The preview picks its cel as if every millisecond were a frame.
    const auto elapsed = Saturate<int32_t>(double{Selected().transform->keyTime} * Clip().Span());
    const Point node = Selected().position;
    // The vertical position is measured from the area's bottom edge, so a node on that edge gives
    // 0.
    m_painter.Paste(m_speed.CelIndex(elapsed), m_picture, {node.x, kEditArea.bottom - node.y});
}

std::optional<QuickPlayRecipe> CAnimCellDlg::PrepareQuickPlay() {
    if (!HasCels()) {
        ShowMessage("No bitmap attached!");
        return std::nullopt;
    }
    // A painter of its own, so that a cel which the preview has already reported missing is reported here too.
    const auto painter = std::make_shared<CelPainter>(Cels());
    // The callback shares ownership of the painter, which therefore lives as long as the recipe
    // does. It also holds the dialog's pointer, so it must not be called after the dialog is gone.
    return QuickPlayRecipe{
        .drawFrame = [this, painter](CDC& dc,
                                     const QuickPlayStep& step) { return DrawQuickPlayFrame(dc, step, *painter); },
        .shownSize = {kFrameArea.Width() - 1, kFrameArea.Height() - 1}};
}

bool CAnimCellDlg::DrawQuickPlayFrame(CDC& dc, const QuickPlayStep& step, CelPainter& painter) {
    // Each step gets a new buffer, so nothing of the previous cel position remains and m_clipFrame
    // stays valid for the preview.
    const GlobalBlock frame = AllocDib(kFrameArea.GetSize());
    if (!frame) {
        ShowMessage(" Not enough memory! ");
        return false;
    }
    RenderClip(step.time, frame, Context().chain);
    // The last step samples at exactly 1, so the cel finishes at the path's end whatever its key
    // time says.
    const PointF place = SamplePath(Path().First(), step.isLast ? 1 : step.keyTime).position;
    // Moves the place from edit area to frame coordinates: a point at the frame's left and bottom
    // edges becomes 0, 0.
    const Point center{Saturate<int16_t>(double{place.x} - kFrameArea.left),
                       Saturate<int16_t>(kFrameArea.bottom - double{place.y})};
    // A cel that cannot be pasted ends the step before anything reaches the screen.
    if (!painter.Paste(m_speed.CelIndex(step.index), frame, center)) return false;
    dc.DrawDib(Rect::At({}, kFrameArea.GetSize()), frame);
    return true;
}

}  // namespace lumox::anim
