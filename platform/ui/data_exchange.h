// Moves values between a dialog's members and its controls, in whichever direction the dialog asked for.
#pragma once

#include <concepts>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace lumox {

class CDialog;

// When reading, the first field that is not valid shows a message and gets the focus; its member, and those of the
// fields after it, keep their values.
class CDataExchange {
public:
    enum class Direction { ToControls, FromControls };

    CDataExchange(CDialog& dialog, Direction direction) : m_dialog(dialog), m_direction(direction) {}

    bool Failed() const { return m_failed; }

    void Text(int id, std::string& value);

    template <std::signed_integral Integer>
    requires(sizeof(Integer) <=
             sizeof(int)) void Text(int id, Integer& value,
                                    std::type_identity_t<Integer> minimum = std::numeric_limits<Integer>::min(),
                                    std::type_identity_t<Integer> maximum = std::numeric_limits<Integer>::max()) {
        value = static_cast<Integer>(ExchangeInteger(id, value, minimum, maximum));
    }

    void Text(int id, float& value, float minimum = std::numeric_limits<float>::lowest(),
              float maximum = std::numeric_limits<float>::max());

    void Check(int id, bool& value);
    // A group of radio buttons, each with the value that it stands for.
    template <class Value>
    void Radio(Value& value, std::initializer_list<std::pair<int, std::type_identity_t<Value>>> buttons) {
        for (const auto& [id, choice] : buttons) {
            bool checked = choice == value;
            Check(id, checked);
            if (checked) value = choice;
        }
    }
    // The selection of a combo box or list box; -1 is none.
    void Index(int id, int& value);

private:
    bool Reading() const { return m_direction == Direction::FromControls && !m_failed; }
    bool Writing() const { return m_direction == Direction::ToControls; }
    int ExchangeInteger(int id, int value, int minimum, int maximum);
    void Fail(int id, const std::string& message);

    CDialog& m_dialog;
    Direction m_direction;
    bool m_failed = false;
};

}  // namespace lumox
