// Dialog templates, written as nested rows and columns. They are laid out once, into absolute rectangles that the
// dialog is then free to change. The order of writing is the tab order.
//
//     using namespace layout;
//     const DialogResource kOptions(kModule, IDD_OPTIONS, [] {
//         return Dialog("Options", Column({
//             Grid({{Label("&Steps:"), Edit(IDC_STEPS).Width(48), Spin(IDC_STEPS_SPIN)}}),
//             Group("Mode", Column({Radio(IDC_FAST, "&Fast"), Radio(IDC_GOOD, "&Good")})),
//             Row({Stretch(), Button(IDOK, "&OK").Default(), Button(IDCANCEL, "Ca&ncel")}),
//         }));
//     });
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/ui/menu.h"
#include "platform/ui/messages.h"

namespace lumox {

enum class ControlKind {
    Label,
    Frame,
    Icon,
    Line,
    GroupBox,
    Button,
    CheckBox,
    Radio,
    OwnerDrawButton,
    Edit,
    MultiLineEdit,
    ComboBox,
    ListBox,
    ScrollBar,
    Slider,
    Spin,
    Custom,
};

enum class Align { Start, Center, End };

struct ControlTemplate {
    ControlKind kind = ControlKind::Label;
    int id = IDC_STATIC;
    std::string text;  // of a custom control, its class name
    Rect rect;
    bool visible = true;
    bool enabled = true;
    bool isDefault = false;
    bool readOnly = false;
    bool manual = false;
    bool sunken = false;
    bool vertical = false;
    Align textAlign = Align::Start;
    std::optional<std::pair<COLORREF, COLORREF>> colors;  // text, background
    std::vector<std::string> items;
    int minimum = 0;
    int maximum = 0;
    int iconId = 0;
    uint32_t classStyle = 0;
};

struct DialogTemplate {
    std::string caption;
    Size size;
    std::vector<ControlTemplate> controls;
    std::vector<MenuItem> menu;
};

namespace layout {

// A control, or a box of further items. Left alone, a control is as large as its caption needs. In a column it takes
// the column's width; in a row it keeps its width and is centred on the row, while a box or list takes its height.
class Item {
public:
    enum class Shape { Control, Space, Row, Column, Grid, Group, Stack };

    Item(Shape itemShape, ControlTemplate itemControl, std::vector<Item> itemChildren = {});

    // Size and place. A size that is set is kept exactly.
    Item Width(int pixels) &&;
    Item Height(int pixels) &&;
    Item Sized(Size size) &&;
    // Takes a share of what its row, column or grid has to spare, on top of any size that is set.
    Item Grow() &&;
    // Keeps its own size, and sits here across its row or column, or in its cell of a grid or stack.
    Item Aligned(Align where) &&;
    // In a stack: keeps its own size and sits at this offset.
    Item At(Point where) &&;
    // Of a row, column or grid: between neighbours.
    Item Gap(int pixels) &&;

    // Of a control, or of every control in a box. Hidden controls keep their room.
    Item Hidden() &&;
    Item Disabled() &&;

    // The button that Enter presses, even while it is hidden.
    Item Default() &&;
    Item ReadOnly() &&;
    // A check box or radio button whose mark only the dialog sets.
    Item Manual() &&;
    // A label or frame with a sunken edge.
    Item Sunken() &&;
    // Of a label or edit.
    Item Centered() &&;
    Item RightAligned() &&;
    Item Colored(COLORREF text, COLORREF background = kLightGrey) &&;

    Shape shape;
    ControlTemplate control;
    std::vector<Item> children;
    std::optional<int> width;
    std::optional<int> height;
    std::optional<Align> align;
    std::optional<Point> offset;
    int gap;
    bool grow = false;
};

// A mnemonic in a label leads to the next control. Text that is too wide for a set width wraps.
Item Label(std::string text);
Item Label(int id, std::string text = {});
// A black outline, for the dialog to draw in.
Item Frame(int id, Size size);
// Never shown: it only gives the dialog a rectangle to draw in.
Item Placeholder(int id, Size size);
// Shows a bitmap resource.
Item Icon(int id, int bitmapId, Size size);
Item HorizontalLine(int id = IDC_STATIC);
Item VerticalLine(int id = IDC_STATIC);
Item Button(int id, std::string text);
Item CheckBox(int id, std::string text);
// Radio buttons exclude one another up to the next group box.
Item Radio(int id, std::string text);
Item OwnerDrawButton(int id, std::string caption, Size size);
Item Edit(int id);
Item MultiLineEdit(int id, Size least);
// Nothing is selected at first. Set a width if the dialog adds the items.
Item ComboBox(int id, std::vector<std::string> items = {});
Item ListBox(int id, Size least);
Item ScrollBar(int id);
Item Slider(int id, int minimum, int maximum);
Item Spin(int id);
// A control of a registered window class.
Item Custom(int id, std::string className, uint32_t style, Size least);

// Empty room: fixed, in either direction, or as much as there is to spare.
Item Space(int pixels = 0);
Item Stretch();

Item Row(std::vector<Item> items);
Item Column(std::vector<Item> items);
// Rows whose cells line up in columns. A row may be short.
Item Grid(std::vector<std::vector<Item>> rows);
Item Group(std::string title, Item content);
Item Group(int id, std::string title, Item content);
// Items on top of one another: pages that the dialog shows in turn, or controls placed by `At`.
Item Stack(std::vector<Item> items);

inline constexpr int kDialogMargin = 10;

DialogTemplate Dialog(std::string caption, const Item& content, int margin = kDialogMargin);

}  // namespace layout
}  // namespace lumox
