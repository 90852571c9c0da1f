/*
 * Keeps queues of what a test has announced, and answers dialogs, messages and colour choices from
 * them in order. `Drive` puts its script in the dialog queue and makes a `ScriptedUser` for as
 * long as the entry runs; each dialog that opens then takes the next script through `Operate`.
 * Whatever comes with its queue empty fails the test, and so does whatever is left when the user
 * is destroyed.
 */
#include "tests/support/ui/scripted_user.h"

#include <deque>

#include "platform/ui/file_dialog.h"
#include "tests/support/ui/dialog_driver.h"

namespace lumox::test {
namespace {

// Kept outside `ScriptedUser`, so that announcements can be made before `Drive` creates one.
std::deque<Script> g_dialogs;
std::deque<std::pair<testing::Matcher<std::string>, int>> g_messages;
std::deque<std::pair<testing::Matcher<COLORREF>, std::optional<COLORREF>>> g_colors;

template <class Announced>
std::optional<Announced> TakeNext(std::deque<Announced>& queue) {
    if (queue.empty()) return std::nullopt;
    Announced next = std::move(queue.front());
    queue.pop_front();
    return next;
}

}  // namespace

ScriptedUser::ScriptedUser() {
    UseOffscreenDisplay();
    SetHelpHandler([this](std::string_view file, int context) { helpRequests.emplace_back(file, context); });
    // Setting hooks hands back those in place, so empty ones are set for a moment to get hold of
    // the present ones. The new poll hook runs `beforePoll` first, so that a key it posts can be
    // found by that same poll.
    m_layerHooks = SetUserHooks({});
    SetUserHooks({.showMessage = m_layerHooks.showMessage, .pollKeyDown = [this] {
                      if (beforePoll) beforePoll();
                      return m_layerHooks.pollKeyDown();
                  }});
}

ScriptedUser::~ScriptedUser() {
    SetUserHooks(m_layerHooks);
    SetHelpHandler({});
    // The exchange empties the queue as it checks it, so leftovers fail this test and do not carry
    // over into the next.
    EXPECT_TRUE(std::exchange(g_dialogs, {}).empty()) << "An expected dialog never opened.";
    EXPECT_TRUE(std::exchange(g_colors, {}).empty()) << "An expected colour dialog never opened.";
    for (const auto& [text, answer] : std::exchange(g_messages, {})) {
        ADD_FAILURE() << "No message came that " << testing::DescribeMatcher<std::string>(text);
    }
}

void ScriptedUser::Operate(CDialog& dialog) {
    // Taken off the queue before it runs, so a dialog opened from within this script gets the next
    // one.
    if (const auto script = TakeNext(g_dialogs)) {
        DialogDriver driver(dialog);
        (*script)(driver);
        EXPECT_TRUE(dialog.HasEnded()) << "The dialog \"" << dialog.GetWindowText() << "\" was left open.";
    } else {
        ADD_FAILURE() << "Unexpected dialog: " << dialog.GetWindowText();
    }
    // Ends the dialog after any failure too, since nobody else would close it and its modal loop
    // would go on.
    if (!dialog.HasEnded()) dialog.EndDialog(IDCANCEL);
}

int ScriptedUser::AnswerMessage(std::string_view text, const MessageOptions&) {
    const auto expected = TakeNext(g_messages);
    if (!expected) {
        ADD_FAILURE() << "Unexpected message: " << text;
        return IDCANCEL;
    }
    EXPECT_THAT(std::string(text), expected->first);
    return expected->second;
}

std::optional<COLORREF> ScriptedUser::AnswerColor(COLORREF initial) {
    const auto expected = TakeNext(g_colors);
    if (!expected) {
        ADD_FAILURE() << "Unexpected colour dialog.";
        return std::nullopt;
    }
    EXPECT_THAT(initial, expected->first);
    return expected->second;
}

void ExpectDialog(Script script) {
    g_dialogs.push_back(std::move(script));
}

void ExpectMessage(testing::Matcher<std::string> text, int answer) {
    g_messages.emplace_back(std::move(text), answer);
}

void ExpectColorDialog(std::optional<COLORREF> answer, testing::Matcher<COLORREF> initial) {
    g_colors.emplace_back(std::move(initial), answer);
}

void ExpectFileDialog(std::string path) {
    ExpectDialog([path = std::move(path)](DialogDriver& dialog) {
        dialog.Type(IDC_FILE_NAME, path);
        dialog.Click(IDOK);
    });
}

void DriveWithoutDialog(const std::function<void()>& entry) {
    const ScriptedUser user;
    entry();
}

void Drive(const std::function<void()>& entry, const Script& script) {
    // At the front, so that the first dialog the entry opens gets this script, and dialogs
    // announced earlier come after it.
    g_dialogs.push_front(script);
    DriveWithoutDialog(entry);
}

int Drive(CDialog& dialog, const Script& script) {
    int result = 0;
    Drive([&] { result = dialog.DoModal(); }, script);
    return result;
}

}  // namespace lumox::test
