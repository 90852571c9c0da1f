// A user who clicks, drags, types and waits at random, in every dialog that comes up.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "tests/support/ui/dialog_driver.h"
#include "tests/support/ui/scripted_user.h"

namespace lumox::test {

class RandomUser : public ScriptedUser {
public:
    // File dialogs are kept to the working directory, and given these names in it.
    RandomUser(unsigned seed, int actions, std::vector<std::string> fileNames)
        : m_random(seed), m_actionsLeft(actions), m_fileNames(std::move(fileNames)) {}

    bool IsDone() const { return m_actionsLeft <= 0; }
    // Whether the user ended the last outermost dialog by its close box.
    bool Cancelled() const { return m_cancelled; }

    void Operate(CDialog& dialog) override;
    int AnswerMessage(std::string_view text, const MessageOptions& options) override;
    std::optional<COLORREF> AnswerColor(COLORREF initial) override;

private:
    int Below(int limit) { return static_cast<int>(m_random() % static_cast<unsigned>(limit)); }
    bool OneIn(int odds) { return Below(odds) == 0; }
    template <class Range>
    auto AnyOf(const Range& range) {
        return std::data(range)[Below(static_cast<int>(std::size(range)))];
    }

    void Act(DialogDriver& dialog);
    void UseControl(DialogDriver& dialog);
    void UseMouse(WindowDriver& window);
    void UseKeys(WindowDriver& window);
    void UseMenu(DialogDriver& dialog);
    void ClosePopups(WindowDriver& window);
    Point AnyPoint(const WindowDriver& window);

    std::mt19937 m_random;
    int m_actionsLeft;
    std::vector<std::string> m_fileNames;
    int m_depth = 0;
    bool m_cancelled = false;
};

}  // namespace lumox::test
