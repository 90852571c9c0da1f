// Turns nested items into rectangles: sizes are measured from the controls outward, then room is shared out inward.

#include <algorithm>
#include <numeric>

#include "platform/ui/layout.h"
#include "platform/ui/qt/text.h"

namespace lumox::layout {
namespace {

using Shape = Item::Shape;

constexpr int kButtonWidth = 72;
constexpr int kButtonHeight = 24;
constexpr int kFieldHeight = 22;
constexpr int kMarkHeight = 18;
constexpr int kGroupPadding = 8;
constexpr int kGroupTitleHeight = 18;

// Gives the natural size of one control, before any fixed width or height from its item is
// applied. A button whose caption measures 40 by 13 would come to 58 by 21 and is raised to the
// minimum of 72 by 24; one 100 wide becomes 118.
Size MeasureControl(const Item& item) {
    const ControlTemplate& control = item.control;
    const auto caption = [&] { return qt::MeasureCaption(control.text); };
    switch (control.kind) {
        case ControlKind::Label: {
            const int border = control.sunken ? 4 : 0;
            const Size text = qt::MeasureCaption(control.text, item.width);
            return {text.width + 2 * border + 1, text.height + border};
        }
        case ControlKind::Button:
            return {std::max(caption().width + 18, kButtonWidth), std::max(caption().height + 8, kButtonHeight)};
        case ControlKind::CheckBox:
        case ControlKind::Radio:
            return {caption().width + (control.text.empty() ? 16 : 26), std::max(caption().height, kMarkHeight)};
        case ControlKind::ComboBox: {
            int widest = 40;
            // The widest entry sets the width, with a floor of 40, so a combo box without entries
            // is still 74 wide.
            for (const std::string& text : control.items) widest = std::max(widest, qt::MeasureText(text).width);
            return {widest + 34, kFieldHeight};
        }
        case ControlKind::Edit: return {48, kFieldHeight};
        case ControlKind::Spin: return {16, kFieldHeight};
        case ControlKind::ScrollBar: return {120, 16};
        case ControlKind::Slider: return {120, 20};
        case ControlKind::Line: return {2, 2};
        // Any other kind has no natural size here and keeps the one its template rectangle was
        // given.
        default: return control.rect.GetSize();
    }
}

// The columns or rows of a box: how long each must be, and which of them take what is left over.
class Tracks {
public:
    explicit Tracks(int gap) : m_gap(gap) {}

    // Called for each cell, in any order. A track ends up as long as its longest cell and grows if
    // one of its cells does: needs of 30 and 50 at the same index leave 50. Indexes skipped on the
    // way become tracks of length 0.
    void Need(size_t index, int length, bool grows) {
        if (index >= m_tracks.size()) m_tracks.resize(index + 1);
        m_tracks[index] = {std::max(m_tracks[index].length, length), m_tracks[index].grows || grows};
    }
    // Start() counts a gap after each track, so the last one is taken off again: lengths 30 and 50
    // with a gap of 6 give 92 - 6 = 86. Without tracks there is no gap to remove, hence the
    // separate 0.
    int Total() const { return m_tracks.empty() ? 0 : Start(m_tracks.size()) - m_gap; }
    // Only lengthens tracks: when there is less room than Total(), they keep their lengths and
    // overrun it. If none grows, the spare room stays empty after the last.
    void ShareOut(int available) {
        int spare = std::max(available - Total(), 0);
        auto growing = static_cast<int>(std::ranges::count_if(m_tracks, &Track::grows));
        for (Track& track : m_tracks) {
            // Dividing what is left by the growing tracks still to come hands out the whole spare
            // room despite rounding: 10 among three gives 3, 3 and 4. The divisor cannot be 0,
            // because a growing track counts itself.
            const int share = track.grows ? spare / growing-- : 0;
            track.length += share;
            spare -= share;
        }
    }
    int Start(size_t index) const {
        int start = 0;
        for (size_t i = 0; i < index; ++i) start += m_tracks[i].length + m_gap;
        return start;
    }
    int Length(size_t index) const { return m_tracks[index].length; }

private:
    struct Track {
        int length = 0;
        bool grows = false;
    };

    int m_gap;
    std::vector<Track> m_tracks;
};

// An item with its size worked out. Rows, columns, grids and stacks are all tables of cells.
struct Measured {
    // Keeps a pointer to the source, so the item tree must outlive the measurements.
    explicit Measured(const Item& source) : item(&source), columns(source.gap), rows(source.gap) {}

    const Item* item;
    Size size;
    size_t column = 0;
    size_t row = 0;
    Tracks columns;
    Tracks rows;
    std::vector<Measured> cells;
};

int TitleHeight(const Item& group) {
    return group.control.text.empty() ? 0 : kGroupTitleHeight;
}

Measured Measure(const Item& item);

// Measures the child, which recurses through Measure(), and enters its needs in the box's tracks.
void AddCell(Measured& box, const Item& item, size_t column, size_t row) {
    const Shape shape = box.item->shape;
    Measured& cell = box.cells.emplace_back(Measure(item));
    cell.column = column;
    cell.row = row;
    // Across the direction of its box a space counts for nothing, so that it separates its
    // neighbours without widening the column or, below, heightening the row.
    if (item.shape == Shape::Space && shape == Shape::Column) cell.size.width = 0;
    if (item.shape == Shape::Space && shape == Shape::Row) cell.size.height = 0;

    const bool single = shape == Shape::Stack || shape == Shape::Group;
    const Point offset = item.offset.value_or(Point{});
    // An offset is part of the need: a cell 50 wide at x = 10 asks for 60. The single track across
    // a row or column, and both tracks of a stack or group, always grow to fill the box. Along a
    // row or column only items marked `grow` do; in a grid that mark affects columns, never rows.
    box.columns.Need(column, offset.x + cell.size.width, single || shape == Shape::Column || item.grow);
    box.rows.Need(row, offset.y + cell.size.height,
                  single || shape == Shape::Row || (shape == Shape::Column && item.grow));
}

// Works from the leaves up, since a box's tracks need the sizes of its cells first. Children of a
// stack or group all share cell 0, 0 and so lie over each other.
Measured Measure(const Item& item) {
    Measured result(item);
    for (size_t i = 0; i < item.children.size(); ++i) {
        const Item& child = item.children[i];
        if (item.shape != Shape::Grid) {
            AddCell(result, child, item.shape == Shape::Row ? i : 0, item.shape == Shape::Column ? i : 0);
            continue;
        }
        // A grid's children are its rows, and only their children become cells. Nothing else set
        // on a row item is read.
        for (size_t column = 0; column < child.children.size(); ++column)
            AddCell(result, child.children[column], column, i);
    }

    Size size{result.columns.Total(), result.rows.Total()};
    if (item.shape == Shape::Control) size = MeasureControl(item);
    if (item.shape == Shape::Space) size = item.control.rect.GetSize();
    if (item.shape == Shape::Group) {
        // Content of 100 by 50 under a title 60 wide becomes 116 by 84: padding of 8 on each side
        // and 18 for the title. A title wider than the content widens the group instead.
        size = {std::max(size.width, qt::MeasureCaption(item.control.text).width) + 2 * kGroupPadding,
                size.height + TitleHeight(item) + 2 * kGroupPadding};
    }
    // A fixed width or height replaces the measured one outright, even if it is smaller than the
    // content, and for a group it includes padding and title.
    result.size = {item.width.value_or(size.width), item.height.value_or(size.height)};
    return result;
}

bool TakesAnyHeight(const Item& item) {
    const ControlTemplate& control = item.control;
    return item.shape != Shape::Control || control.vertical || control.kind == ControlKind::ListBox ||
           control.kind == ControlKind::MultiLineEdit;
}

// With start 10, room 100 and length 40, centring gives 40 and alignment to the end gives 70.
int AlignedStart(int start, int room, int length, Align align) {
    if (align == Align::Start) return start;
    return start + (align == Align::Center ? (room - length) / 2 : room - length);
}

// An item with an offset keeps its measured size and is never stretched. Others fill the cell or
// are aligned in it, depending on the kind of box.
Rect FitInCell(const Measured& cell, const Rect& room, Shape box) {
    const Item& item = *cell.item;
    if (item.offset) return Rect::At(room.TopLeft() + *item.offset, cell.size);

    const bool inRow = box == Shape::Row;
    const bool inColumn = box == Shape::Column;
    // The width is always filled in a row and the height in a column, so there `align` only shows
    // in the other direction. Elsewhere a fixed size or an alignment stops the stretching, except
    // that a growing grid cell still fills its width.
    const bool fillsWidth = inRow || (box == Shape::Grid && item.grow) || (!item.width && !item.align);
    const bool fillsHeight = inColumn || (!item.height && !item.align && TakesAnyHeight(item));
    const Size size{fillsWidth ? room.Width() : cell.size.width, fillsHeight ? room.Height() : cell.size.height};
    const Align across = item.align.value_or(Align::Start);
    const Align down = inRow ? item.align.value_or(Align::Center) : Align::Center;
    return Rect::At({AlignedStart(room.left, room.Width(), size.width, across),
                     AlignedStart(room.top, room.Height(), size.height, down)},
                    size);
}

// Appends the item before its children, so a group's frame precedes its contents in `controls`.
// The tracks are widened to the final rectangle first, because the cells' positions depend on all
// lengths before them.
void Place(Measured& measured, Rect rect, std::vector<ControlTemplate>& controls) {
    const Item& item = *measured.item;
    const size_t first = controls.size();
    if (item.shape == Shape::Control || item.shape == Shape::Group) controls.emplace_back(item.control).rect = rect;
    if (item.shape == Shape::Group) {
        rect = rect.Inflated(-kGroupPadding, -kGroupPadding);
        rect.top += TitleHeight(item);
    }

    measured.columns.ShareOut(rect.Width());
    measured.rows.ShareOut(rect.Height());
    for (Measured& cell : measured.cells) {
        const Point start{measured.columns.Start(cell.column), measured.rows.Start(cell.row)};
        const Size room{measured.columns.Length(cell.column), measured.rows.Length(cell.row)};
        Place(cell, FitInCell(cell, Rect::At(rect.TopLeft() + start, room), item.shape), controls);
    }

    // Everything appended since `first` belongs to this item or its descendants. As each level
    // repeats this, one hidden or disabled ancestor is enough to hide or disable a control.
    for (size_t i = first; i < controls.size(); ++i) {
        controls[i].visible &= item.control.visible;
        controls[i].enabled &= item.control.enabled;
    }
}

}  // namespace

DialogTemplate Dialog(std::string caption, const Item& content, int margin) {
    Measured measured = Measure(content);
    DialogTemplate dialog{.caption = std::move(caption),
                          .size = {measured.size.width + 2 * margin, measured.size.height + 2 * margin}};
    // The content gets exactly its measured size, so 200 by 100 with a margin of 7 sits at 7, 7 in
    // a dialog of 214 by 114.
    Place(measured, Rect::At({margin, margin}, measured.size), dialog.controls);
    return dialog;
}

}  // namespace lumox::layout
