// Stands where the user would be while a test drives an entry: meets what was announced, and fails the rest.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/user_hooks.h"
#include "platform/ui/automation.h"

namespace lumox::test {

class ScriptedUser : public Operator {
public:
    ScriptedUser();
    // Fails the test for what was announced and never came.
    ~ScriptedUser() override;

    static ScriptedUser& Get() { return dynamic_cast<ScriptedUser&>(*Current()); }

    void Operate(CDialog& dialog) override;
    int AnswerMessage(std::string_view text, const MessageOptions& options) override;
    std::optional<COLORREF> AnswerColor(COLORREF initial) override;

    ManualClock clock;
    std::vector<std::pair<std::string, int>> helpRequests;
    // Runs before every key poll.
    std::function<void()> beforePoll;

private:
    UserHooks m_layerHooks;
};

}  // namespace lumox::test
