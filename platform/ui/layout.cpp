/*
 * Builds the tree of items that describes a dialog, without measuring or placing anything. The
 * factory functions make controls and boxes, the modifiers then adjust one item and pass it on,
 * and the box functions take finished items as children. Sizes, gaps and flags are only recorded
 * here, for the layout step to read.
 */
#include "platform/ui/layout.h"

namespace lumox::layout {
namespace {

constexpr int kGap = 6;

// The least size travels in the control's `rect` and leaves `width` and `height` unset. `Sized`
// sets those two instead, which fixes the size.
Item ControlItem(ControlKind kind, int id, std::string text = {}, Size least = {}) {
    return {Item::Shape::Control, {.kind = kind, .id = id, .text = std::move(text), .rect = Rect::At({}, least)}};
}

}  // namespace

// Every item gets the default gap, though it matters only for boxes with neighbours to separate.
Item::Item(Shape itemShape, ControlTemplate itemControl, std::vector<Item> itemChildren)
    : shape(itemShape), control(std::move(itemControl)), children(std::move(itemChildren)), gap(kGap) {}

// Like the other modifiers, this works on a temporary and moves the item out, so calls can be
// chained, as in `Edit(id).Width(48).Grow()`. A named item needs `std::move` and must not be used
// afterwards. Where two calls set the same field, the later one wins.
Item Item::Width(int pixels) && {
    width = pixels;
    return std::move(*this);
}

Item Item::Height(int pixels) && {
    height = pixels;
    return std::move(*this);
}

Item Item::Sized(Size size) && {
    width = size.width;
    height = size.height;
    return std::move(*this);
}

Item Item::Grow() && {
    grow = true;
    return std::move(*this);
}

Item Item::Aligned(Align where) && {
    align = where;
    return std::move(*this);
}

Item Item::At(Point where) && {
    offset = where;
    return std::move(*this);
}

Item Item::Gap(int pixels) && {
    gap = pixels;
    return std::move(*this);
}

// On a box this marks the box's own `control`; the children keep their own flags.
Item Item::Hidden() && {
    control.visible = false;
    return std::move(*this);
}

Item Item::Disabled() && {
    control.enabled = false;
    return std::move(*this);
}

Item Item::Default() && {
    control.isDefault = true;
    return std::move(*this);
}

Item Item::ReadOnly() && {
    control.readOnly = true;
    return std::move(*this);
}

Item Item::Manual() && {
    control.manual = true;
    return std::move(*this);
}

Item Item::Sunken() && {
    control.sunken = true;
    return std::move(*this);
}

Item Item::Centered() && {
    control.textAlign = Align::Center;
    return std::move(*this);
}

// Shares `textAlign` with `Centered`, so the two cannot be combined.
Item Item::RightAligned() && {
    control.textAlign = Align::End;
    return std::move(*this);
}

Item Item::Colored(COLORREF text, COLORREF background) && {
    control.colors = {text, background};
    return std::move(*this);
}

// `IDC_STATIC` suits a label that the dialog never looks up; one whose text changes needs an id of
// its own.
Item Label(std::string text) {
    return Label(IDC_STATIC, std::move(text));
}

Item Label(int id, std::string text) {
    return ControlItem(ControlKind::Label, id, std::move(text));
}

Item Frame(int id, Size size) {
    return ControlItem(ControlKind::Frame, id).Sized(size);
}

// A hidden label keeps its room in the layout, which is what reserves the rectangle.
Item Placeholder(int id, Size size) {
    return Label(id).Sized(size).Hidden();
}

// `id` names the control and `bitmapId` the picture. The item is held in a variable because no
// modifier sets `iconId`.
Item Icon(int id, int bitmapId, Size size) {
    Item icon = ControlItem(ControlKind::Icon, id).Sized(size).Centered();
    icon.control.iconId = bitmapId;
    return icon;
}

Item HorizontalLine(int id) {
    return ControlItem(ControlKind::Line, id);
}

Item VerticalLine(int id) {
    Item line = HorizontalLine(id);
    line.control.vertical = true;
    return line;
}

Item Button(int id, std::string text) {
    return ControlItem(ControlKind::Button, id, std::move(text));
}

Item CheckBox(int id, std::string text) {
    return ControlItem(ControlKind::CheckBox, id, std::move(text));
}

Item Radio(int id, std::string text) {
    return ControlItem(ControlKind::Radio, id, std::move(text));
}

Item OwnerDrawButton(int id, std::string caption, Size size) {
    return ControlItem(ControlKind::OwnerDrawButton, id, std::move(caption)).Sized(size);
}

Item Edit(int id) {
    return ControlItem(ControlKind::Edit, id);
}

Item MultiLineEdit(int id, Size least) {
    return ControlItem(ControlKind::MultiLineEdit, id, {}, least);
}

Item ComboBox(int id, std::vector<std::string> items) {
    Item combo = ControlItem(ControlKind::ComboBox, id);
    combo.control.items = std::move(items);
    return combo;
}

// The size is a minimum, so the list can still be given more room with `Grow`.
Item ListBox(int id, Size least) {
    return ControlItem(ControlKind::ListBox, id, {}, least);
}

Item ScrollBar(int id) {
    return ControlItem(ControlKind::ScrollBar, id);
}

Item Slider(int id, int minimum, int maximum) {
    Item slider = ControlItem(ControlKind::Slider, id);
    slider.control.minimum = minimum;
    slider.control.maximum = maximum;
    return slider;
}

// The width is fixed at 16 pixels unless a later `Width` replaces it.
Item Spin(int id) {
    return ControlItem(ControlKind::Spin, id).Width(16);
}

Item Custom(int id, std::string className, uint32_t style, Size least) {
    Item custom = ControlItem(ControlKind::Custom, id, std::move(className), least);
    custom.control.classStyle = style;
    return custom;
}

// The same length goes into both directions, so `Space(8)` leaves 8 pixels in a row as well as in
// a column.
Item Space(int pixels) {
    return {Item::Shape::Space, {.rect = Rect::At({}, {pixels, pixels})}};
}

// Starts at no size and takes a share of the spare room, so placed first in a row it pushes the
// buttons after it to the end.
Item Stretch() {
    return Space().Grow();
}

Item Row(std::vector<Item> items) {
    return {Item::Shape::Row, {}, std::move(items)};
}

Item Column(std::vector<Item> items) {
    return {Item::Shape::Column, {}, std::move(items)};
}

// Each row of cells becomes a `Row` item, so the cells are grandchildren of the grid. `Gap` on the
// grid changes the grid's own gap, while those inner rows keep the default of 6.
Item Grid(std::vector<std::vector<Item>> rows) {
    Item grid(Item::Shape::Grid, {});
    for (std::vector<Item>& cells : rows) grid.children.push_back(Row(std::move(cells)));
    return grid;
}

Item Group(std::string title, Item content) {
    return Group(IDC_STATIC, std::move(title), std::move(content));
}

// A group has exactly one child, so several controls must be wrapped in a row, column or other box
// first.
Item Group(int id, std::string title, Item content) {
    return {
        Item::Shape::Group, {.kind = ControlKind::GroupBox, .id = id, .text = std::move(title)}, {std::move(content)}};
}

// The order of the items is kept as written, which is also their tab order.
Item Stack(std::vector<Item> items) {
    return {Item::Shape::Stack, {}, std::move(items)};
}

}  // namespace lumox::layout
