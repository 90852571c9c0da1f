/*
 * Runs a module's dialog either for a user or for a picture. For a picture, the operator saves the
 * dialog and cancels it while `entry` is still running, and the outcome is checked once `entry`
 * has returned; the result of `entry` counts only when there is a user.
 */
#include "standins/host/dialog_run.h"

#include "platform/base/text.h"
#include "platform/ui/automation.h"
#include "standins/host/core/host_error.h"

namespace lumox::host {
namespace {

// Saves the first dialog that opens. Messages come only when something has gone wrong, and nobody is there to answer.
class Photographer : public Operator {
public:
    explicit Photographer(std::string path) : m_path(std::move(path)) {}

    void Operate(CDialog& dialog) override {
        constexpr Milliseconds kUntilPreviewIsDrawn{100};
        AdvanceClock(m_clock, kUntilPreviewIsDrawn);
        m_saved = SaveScreenshot(dialog, m_path);
        // Kept for CheckOutcome, which throws it after the module has returned, rather than thrown
        // through the module's code.
        if (!m_saved) m_complaint = "cannot write " + m_path;
        dialog.SendCommand(IDCANCEL);
        // A dialog may handle the cancel command without closing, and `entry` would then not
        // return.
        if (!dialog.HasEnded()) dialog.EndDialog(IDCANCEL);
    }
    int AnswerMessage(std::string_view text, const MessageOptions&) override {
        // The first message is kept, since later ones may only follow from it.
        if (m_complaint.empty()) m_complaint = text;
        return IDCANCEL;
    }
    std::optional<COLORREF> AnswerColor(COLORREF) override { return std::nullopt; }

    void CheckOutcome() const {
        // A message counts as a failure even if the picture was saved.
        if (!m_complaint.empty()) throw HostError(m_complaint);
        if (!m_saved) throw HostError("no dialog opened");
    }

private:
    ManualClock m_clock;
    std::string m_path;
    std::string m_complaint;
    bool m_saved = false;
};

void ShowHelpRequest(std::string_view file, int context) {
    MessageBox(Format("Help topic %d of %s.\nThis host has no help pages.", context, std::string(file).c_str()),
               {.icon = MessageIcon::Information, .caption = "Help"});
}

}  // namespace

ExitStatus RunDialog(const Options& options, const std::function<bool()>& entry) {
    if (options.screenshot) {
        UseOffscreenDisplay();
        Photographer photographer(*options.screenshot);
        entry();
        photographer.CheckOutcome();
        return ExitStatus::Done;
    }
    if (!HasDisplay())
        throw HostError("there is no display for the dialog; --screenshot OUT.png saves a picture of it");
    SetHelpHandler(ShowHelpRequest);
    return entry() ? ExitStatus::Done : ExitStatus::Cancelled;
}

}  // namespace lumox::host
