// A dialog made on the spot, which notes every message that it is sent.
#pragma once

#include <utility>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/layout.h"

namespace lumox::test {

class TestDialog : public CDialog {
public:
    // The template is built only once the driver has provided a display to measure its text on.
    explicit TestDialog(std::function<layout::Item()> content) : CDialog(0), m_content(std::move(content)) {}

    // Those with this id since they were last taken.
    std::vector<Message> Take(unsigned id) {
        std::vector<Message> taken;
        std::ranges::copy_if(m_received, std::back_inserter(taken),
                             [id](const Message& message) { return message.id == id; });
        std::erase_if(m_received, [id](const Message& message) { return message.id == id; });
        return taken;
    }

protected:
    DialogTemplate LoadTemplate() const override { return layout::Dialog("Test", m_content()); }
    LRESULT WindowProc(const Message& message) override {
        m_received.push_back(message);
        return CDialog::WindowProc(message);
    }

private:
    std::function<layout::Item()> m_content;
    std::vector<Message> m_received;
};

}  // namespace lumox::test
