// Lets a dialog edit one of an effect's lists without touching the host's own until the user says OK.
#pragma once

#include <utility>

namespace lumox::anim {

// While it lives, the effect points to the copy, so that renders show the edits. Unless it was committed, it then puts
// the host's list back. `Owner` is a list's unique pointer, such as `MotionPathPtr`.
template <class Owner>
class WorkingCopy {
public:
    using Pointer = typename Owner::pointer;

    WorkingCopy(Pointer& slot, Owner copy) : m_slot(slot), m_original(slot) { Replace(std::move(copy)); }
    WorkingCopy(const WorkingCopy&) = delete;
    WorkingCopy& operator=(const WorkingCopy&) = delete;
    ~WorkingCopy() {
        if (!m_committed) std::swap(m_slot, m_original);
        const Owner discarded(m_original);
    }

    Pointer Get() const { return m_slot; }
    // Frees the copy so far.
    void Replace(Owner copy) {
        const Pointer replaced = std::exchange(m_slot, copy.release());
        if (replaced != m_original) copy.reset(replaced);
    }
    // The effect keeps the copy, and the host's list will be freed.
    void Commit() { m_committed = true; }

private:
    Pointer& m_slot;
    Pointer m_original;
    bool m_committed = false;
};

}  // namespace lumox::anim
