// An edit box for a whole number within a range, with or without a spin button.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "effects/framework/dialog_piece.h"

namespace lumox::fx {

// When a typed number is checked and stored, besides on OK. On every key, an edit that is emptied waits until it is
// left.
enum class Entry { OnLeaving, OnEveryKey };

struct NumberEditOptions {
    int min = INT16_MIN;
    int max = INT16_MAX;
    int spinId = 0;  // 0 for none
    Entry entry = Entry::OnLeaving;
    // Runs after the member has been entered, changed or not, and before it is stored.
    std::function<void()> onEntered;
};

// A number that is not valid is refused with a message; the member keeps its value and the edit gets the focus.
class CNumberEdit : public CDialogPiece {
public:
    // `value` is the dialog's member.
    CNumberEdit(CEffectDialogBase& dialog, int id, int& value, NumberEditOptions options = {})
        : CDialogPiece(dialog), m_id(id), m_value(value), m_options(std::move(options)) {}

    void Refresh() override;
    bool OnCommand(Command command) override;
    bool Commit() override { return !IsEdited() || Enter(); }

private:
    bool IsEmpty() const;
    bool IsEdited() const;
    bool Read();
    bool Enter();
    void Spin(int change);
    void Store();

    int m_id;
    int& m_value;
    NumberEditOptions m_options;
};

}  // namespace lumox::fx
