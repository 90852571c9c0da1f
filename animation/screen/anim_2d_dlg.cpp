// CAnim2DDlg: its controls and commands.
#include "animation/screen/anim_2d_dlg.h"

#include <array>
#include <numbers>
#include <utility>

#include "animation/screen/full_2d.h"
#include "motionpath/model/path_file.h"
#include "motionpath/options/assign_face_clip_dlg.h"
#include "motionpath/options/curve_node_style_dlg.h"
#include "platform/base/user_hooks.h"
#include "resources/pathanim/path_ids.h"
#include "resources/pathanim/screen_ids.h"

namespace lumox::anim {
namespace {

// Gives the base class this template's control and command numbers, so the constructor below maps
// only what belongs to screens.
constexpr PathDialogTraits kTraits{
    .templateId = IDD_SCREEN_ANIMATION,
    .kind = PathKind::Screen,
    .fileExtension = "sa",
    .helpContext = 1511,
    .stillFrameRate = 30,
    .keySlider = IDC_SCREEN_KEY_SLIDER,
    .keyIcon = IDC_SCREEN_KEY_ICON,
    .nodeNumber = IDC_SCREEN_NODE_NUMBER,
    .nodePosition = {IDC_SCREEN_NODE_X, IDC_SCREEN_NODE_Y},
    .quickPlay = IDC_SCREEN_QUICK_PLAY,
    .help = IDC_SCREEN_HELP,
    .enterGoesTo = IDC_SCREEN_NODE_X,
    .loadPath = ID_SCREEN_LOAD_PATH,
    .flipHorizontally = ID_SCREEN_FLIP_HORIZONTALLY,
    .flipVertically = ID_SCREEN_FLIP_VERTICALLY,
    .reversePath = ID_SCREEN_REVERSE_PATH,
    .showCurve = ID_SCREEN_SHOW_CURVE,
    .fullScreen = ID_SCREEN_FULL_SCREEN,
};

// In the order of the corners.
constexpr std::array<PointFields::Ids, 4> kCornerFields{{
    {IDC_UPPER_LEFT_X, IDC_UPPER_LEFT_Y},
    {IDC_LOWER_LEFT_X, IDC_LOWER_LEFT_Y},
    {IDC_LOWER_RIGHT_X, IDC_LOWER_RIGHT_Y},
    {IDC_UPPER_RIGHT_X, IDC_UPPER_RIGHT_Y},
}};

// The items of the two lists.
constexpr std::array kResizePercents{20, 25, 30, 40, 50, 75, 100, 200};
// The index of 100 in kResizePercents; it has to move with that entry.
constexpr int kUnchangedSizeItem = 6;
// The numbers are list positions in IDC_FACE_VALUE, so the order here must match the list.
enum FaceItem { kRotateX, kRotateY, kRotateZ, kScaleX, kScaleY, kScaleZ, kResize };

// `value` is that of a slider from 0 to 100.
void SetFaceValue(CTransformRecord& transform, int item, int value) {
    // A slider's full range is one turn for x and y: 50 gives about 3.14 radians.
    const auto angle = static_cast<float>(value * 0.062831852);
    // The z turn has its rest position in the middle and reaches two turns either way: 0 gives
    // -720 degrees, 50 gives 0 and 75 gives 360.
    const int degrees = value * 720 / 50 - 720;
    const auto scale = static_cast<float>(value * 0.01);
    if (item == kRotateX) transform.rotation.x = angle;
    if (item == kRotateY) transform.rotation.y = angle;
    if (item == kRotateZ) transform.rotation.z = static_cast<float>(degrees * std::numbers::pi / 180);
    if (item == kScaleX || item == kResize) transform.scale.x = scale;
    if (item == kScaleY || item == kResize) transform.scale.y = scale;
    if (item == kScaleZ || item == kResize) transform.scale.z = scale;
}

}  // namespace

// The source picture is rendered with a null chain, so it shows the clip without effects. The
// callbacks capture `this` and act on whichever node is selected when they run, not on the one
// selected at construction.
CAnim2DDlg::CAnim2DDlg(const AnimationContext& context)
    : CPathDlg(kTraits, context),
      m_cornerEditor(Path(), m_settings),
      m_source(context.clipNode, Clip(), [this](int32_t time, DibView picture) { RenderClip(time, picture, nullptr); }),
      m_rotation(*this, [this](float radians) {
          TurnScreen(Selected(), radians);
          Refresh();
      }) {
    for (size_t k = 0; k < kCornerFields.size(); ++k) {
        m_cornerFields.emplace_back(*this, kCornerFields[k], "Please enter number between -1000 and 1000!",
                                    [this, k](Point position) {
                                        // `k` is captured by value because this runs long after
                                        // the loop has ended. Coordinates are limited to 16 bits
                                        // on storing.
                                        Selected().corners[k].position = Point16::Saturated(position);
                                        Refresh();
                                    });
    }
    MapMessages(this, {
                          {Clicked(IDC_EDIT_CURVE), &CAnim2DDlg::OnEditCurve},
                          {Clicked(IDC_SHOW_EFFECT), &CAnim2DDlg::OnShowEffect},
                          {Clicked(IDC_FIT_TO_SCREEN), &CAnim2DDlg::OnFitToScreen},
                          {Clicked(IDC_NO_MOTION), &CAnim2DDlg::OnNoMotion},
                          {Clicked(IDC_MORE), &CAnim2DDlg::OnMore},
                          {Clicked(IDC_SNAP_CORNER), &CAnim2DDlg::OnSnapCorner},
                          {Clicked(IDC_MOVIE_QUALITY), &CAnim2DDlg::OnMovieQuality},
                          {SelChanged(IDC_RESIZE_CORNERS), &CAnim2DDlg::OnResizeCorners},
                          {MouseUp(IDC_FACE_SLIDER), &CAnim2DDlg::OnFaceSliderMouseUp},
                          {Clicked(ID_SHOW_CLIP), &CAnim2DDlg::OnShowClip},
                          {Clicked(ID_FACE_MODE), &CAnim2DDlg::OnFaceMode},
                      });
    // These commands need an argument, so they are lambdas rather than entries in the table above.
    MapCommand(Clicked(ID_LINES), [this] { SetEdgeMode(EdgeMode::Lines); });
    MapCommand(Clicked(ID_CURVE), [this] { SetEdgeMode(EdgeMode::Curve); });
    MapCommand(Clicked(ID_RECTANGLE), [this] { OnShape(ScreenShape::Rectangle); });
    MapCommand(Clicked(ID_CIRCLE), [this] { OnShape(ScreenShape::Circle); });
    MapCommand(Clicked(ID_ELLIPSE), [this] { OnShape(ScreenShape::Ellipse); });
    MapCommand(Clicked(ID_CORNER_EDIT_ON), [this] { SetCornerMode(true); });
    MapCommand(Clicked(ID_CORNER_EDIT_OFF), [this] { SetCornerMode(false); });
}

// The full size has to be recorded before ShowPanel(false) narrows the window, because ShowPanel
// later restores the width from it. For a box only the setting is taken over, and SetEdgeMode with
// its menu changes is skipped.
void CAnim2DDlg::OnInitDialog() {
    CPathDlg::OnInitDialog();
    m_fullSize = GetClientRect().GetSize();
    ShowPanel(false);
    Control<CComboBox>(IDC_RESIZE_CORNERS).SetCurSel(kUnchangedSizeItem);
    GetMenu().EnableMenuItem(ID_SHOW_CLIP, m_source.Open());

    // No menu item stands for a box.
    m_settings.edgeMode = EdgeModeOf(QuadMapMode{Header().mode});
    if (m_settings.edgeMode != EdgeMode::Face) SetEdgeMode(m_settings.edgeMode);
}

// The mode goes into the header before the base class handles OK, replacing whatever a preview or
// SavePath left there.
void CAnim2DDlg::OnOK() {
    Header().mode = static_cast<int16_t>(MapModeOf(m_settings.edgeMode));
    CPathDlg::OnOK();
}

// Turns two keys into commands and consumes them by returning true. Without this, Enter would
// press the dialog's default button. Delete is left alone while an edit field has the focus, so
// that it still erases text there.
bool CAnim2DDlg::PreTranslateMessage(const Message& message) {
    if (message.id != WM_KEYDOWN) return false;
    const bool deletesKey = message.wParam == VK_DELETE && !dynamic_cast<CEdit*>(GetFocus());
    if (!deletesKey && message.wParam != VK_RETURN) return false;
    SendCommand(deletesKey ? IDC_DELETE_KEY : IDC_ENTER);
    return true;
}

void CAnim2DDlg::OnMouseMove(Point point) {
    CPathDlg::OnMouseMove(point);
    // Relative to the frame area, so the numbers are negative to the left of it or above it.
    SetDlgItemInt(IDC_MOUSE_X, point.x - kFrameArea.left);
    SetDlgItemInt(IDC_MOUSE_Y, point.y - kFrameArea.top);
}

// A file that cannot be read leaves the current path in place. The header is read only after
// ReplacePath, so that the mode is the new path's. In a file this number is an EdgeMode, whereas
// OnInitDialog reads a QuadMapMode from the same field.
bool CAnim2DDlg::LoadPath(const std::string& fileName) {
    MotionPathPtr path = Read2DPathFile(fileName);
    if (!path) return false;
    ReplacePath(std::move(path), Times::OfNewPath);
    SetEdgeMode(EdgeMode{Header().mode});
    return true;
}

bool CAnim2DDlg::SavePath(const std::string& fileName) {
    // The counterpart of LoadPath: the header holds an EdgeMode for the file, until OnOK or
    // StoreMapMode puts a map mode there again.
    Header().mode = static_cast<int16_t>(m_settings.edgeMode);
    return Write2DPathFile(Path().First(), fileName);
}

void CAnim2DDlg::ShowSelectedNode() {
    CPathDlg::ShowSelectedNode();
    for (size_t k = 0; k < m_cornerFields.size(); ++k) m_cornerFields[k].Show(Selected().corners[k].position);
    m_rotation.ShowRotation(Selected().transform->rotation.z);
}

// The answer changes with `m_cornerMode`, which is why SetCornerMode cancels drags before it
// switches.
EditTool& CAnim2DDlg::ActiveTool() {
    return m_cornerMode ? m_cornerEditor : CPathDlg::ActiveTool();
}

std::unique_ptr<CFullScreenWindow> CAnim2DDlg::MakeFullScreenWindow() {
    return std::make_unique<CFull2D>(*this);
}

// Corner styles matter only for curved edges in corner mode. When corners lie close together, the
// first one within the tolerance wins. False means that no style was changed, which includes a
// cancelled dialog.
bool CAnim2DDlg::EditSelectionStyleAt(Point point) {
    if (!m_cornerMode || m_settings.edgeMode != EdgeMode::Curve) return false;
    const Screen& screen = Selected().corners;
    for (size_t k = 0; k < screen.size(); ++k) {
        if (PointNear(point, screen[k].position, kHitTolerance)) return EditCornerStyle(k);
    }
    return false;
}

// Styles belong to the dialog's settings, one for each corner, and not to a node. A new style
// therefore counts for that corner at every node, but only the selected node's vectors are
// adjusted at once.
bool CAnim2DDlg::EditCornerStyle(size_t corner) {
    CornerStyles& styles = m_settings.cornerStyles;
    CCurveNodeStyleDlg dialog(styles[corner], this);
    if (dialog.DoModal() != IDOK) return false;
    styles[corner] = dialog.Style();
    if (dialog.AppliesToAll()) styles.fill(dialog.Style());
    TieCornerVectors(Selected().corners, styles, dialog.Style());
    return true;
}

void CAnim2DDlg::SetCornerMode(bool on) {
    // Must come first, while ActiveTool still returns the tool that may be dragging.
    CancelDrags();
    m_cornerMode = on;
    SetDlgItemText(IDC_EDIT_CURVE, on ? "Edit Corners" : "Edit Curve");
    Refresh();
}

// Changes the setting and the menu but not the header, which is written on OK, on saving or before
// a preview. Any mode other than Lines is checked as Curve.
void CAnim2DDlg::SetEdgeMode(EdgeMode mode) {
    m_settings.edgeMode = mode;
    const bool straight = mode == EdgeMode::Lines;
    GetMenu().CheckMenuItem(ID_LINES, straight);
    GetMenu().CheckMenuItem(ID_CURVE, !straight);
    for (const int id : {ID_RECTANGLE, ID_CIRCLE, ID_ELLIPSE}) GetMenu().EnableMenuItem(id, !straight);
    Refresh();
}

void CAnim2DDlg::OnFaceMode() {
    m_settings.edgeMode = EdgeMode::Face;
    // Written at once, because StoreMapMode leaves the header alone for a box.
    Header().mode = static_cast<int16_t>(QuadMapMode::BoxNearest);
    Control<CComboBox>(IDC_FACE_VALUE).SetCurSel(kRotateX);
    SetDlgItemText(IDC_MORE, "Face...");
    ShowPanel(false);
    Refresh();
}

void CAnim2DDlg::OnFaceSliderMouseUp() {
    // The slider acts on the transform only in face mode, and only when the mouse button is
    // released.
    if (m_settings.edgeMode != EdgeMode::Face) return;
    SetFaceValue(*Selected().transform, Control<CComboBox>(IDC_FACE_VALUE).GetCurSel(),
                 Control<CSlider>(IDC_FACE_SLIDER).GetValue());
    Refresh();
}

void CAnim2DDlg::OnShape(ScreenShape shape) {
    // The menu disables the shapes for straight edges only, so a box has to be turned away here.
    if (m_settings.edgeMode != EdgeMode::Curve) return;
    ApplyShape(Selected().corners, shape);
    Refresh();
}

void CAnim2DDlg::OnFitToScreen() {
    // Only the corners are passed, so the node's position and transform stay as they are.
    PlaceCorners(Selected().corners, kFrameArea);
    Refresh();
}

// Item 4, for example, asks for 50 percent. ResizeScreen returns how many corners it refused, and
// the message appears once for each of them. The table must be as long as the list, since `at`
// throws beyond its end.
void CAnim2DDlg::OnResizeCorners() {
    const int item = Control<CComboBox>(IDC_RESIZE_CORNERS).GetCurSel();
    if (item == CComboBox::kNoSelection) return;
    const int refused = ResizeScreen(Selected(), kResizePercents.at(static_cast<size_t>(item)));
    for (int corner = 0; corner < refused; ++corner) ShowMessage("Scale too large!");
    Refresh();
}

void CAnim2DDlg::OnSnapCorner() {
    m_settings.snapCorner = IsDlgButtonChecked(IDC_SNAP_CORNER);
}

void CAnim2DDlg::OnMovieQuality() {
    // Selects filtered mapping for the still pictures; the clip's quick play ignores it.
    m_settings.movieQuality = IsDlgButtonChecked(IDC_MOVIE_QUALITY);
    Refresh();
}

void CAnim2DDlg::OnShowClip() {
    // Affects the editing area, the thumbnail and the kind of quick play.
    m_showClip = !m_showClip;
    GetMenu().CheckMenuItem(ID_SHOW_CLIP, m_showClip);
    Refresh();
}

void CAnim2DDlg::OnShowEffect() {
    // DrawPicture clears this flag as it reads it, so a later repaint brings back the outline.
    m_showEffect = true;
    Refresh();
}

// A box has no side panel, so the same button opens the face dialog for it.
void CAnim2DDlg::OnMore() {
    if (m_settings.edgeMode == EdgeMode::Face) {
        CAssignFaceClipDlg(this).DoModal();
        return;
    }
    ShowPanel(!m_moreExpanded);
    // ShowPanel has already updated `m_moreExpanded`, so the caption matches the new state.
    SetDlgItemText(IDC_MORE, m_moreExpanded ? "<<More" : "More>>");
    Refresh();
}

// Hides the panel by cutting the client area off at the panel's left edge; the controls stay where
// they are. Needs `m_fullSize`, which OnInitDialog sets.
void CAnim2DDlg::ShowPanel(bool show) {
    m_moreExpanded = show;
    SetClientSize({show ? m_fullSize.width : GetDlgItemRect(IDC_PANEL_EDGE).left, m_fullSize.height});
}

}  // namespace lumox::anim
