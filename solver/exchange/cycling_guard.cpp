#include "solver/exchange/cycling_guard.h"

#include <algorithm>
#include <cstring>

namespace pivora {
namespace {

// The key of one label at one position (rows first, then columns): the
// finaliser of splitmix64, whose outputs for distinct inputs look
// independent, so that two different bases share a hash with a chance of
// 2^-64.
std::uint64_t KeyOf(int position, int label)
{
    std::uint64_t z =
        (static_cast<std::uint64_t>(position) << 8 | static_cast<std::uint8_t>(label)) + 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

void CyclingGuard::StartPhase(const Tableau& t, int backstopSteps)
{
    backstopSteps_ = std::min(backstopSteps, MaxSteps);
    steps_ = 0;
    cycleFound_ = false;
    m_ = t.m;
    n_ = t.n;
    hash_ = 0;
    for (int i = 0; i < m_; ++i) {
        labels_[i] = static_cast<std::int8_t>(t.RowLabel(i));
        hash_ ^= KeyOf(i, labels_[i]);
    }
    for (int j = 0; j < n_; ++j) {
        labels_[m_ + j] = static_cast<std::int8_t>(t.ColumnLabel(j));
        hash_ ^= KeyOf(m_ + j, labels_[m_ + j]);
    }
    slotCount_ = InitialSlots;
    std::fill_n(slots_, slotCount_, 0);
    Remember();
}

void CyclingGuard::AfterStep(int r, int s)
{
    if (Fired()) {
        return;
    }
    rows_[steps_] = static_cast<std::uint8_t>(r);
    columns_[steps_] = static_cast<std::uint8_t>(s);
    ++steps_;
    Swap(r, s);
    if (SeenBefore()) {
        cycleFound_ = true;
    } else {
        Remember();
    }
}

// The exchange step at (r, s) swaps the labels of row r and column s.
void CyclingGuard::Swap(int r, int s)
{
    const int column = m_ + s;
    const int rowLabel = labels_[r];
    const int columnLabel = labels_[column];
    hash_ ^= KeyOf(r, rowLabel) ^ KeyOf(r, columnLabel) ^ KeyOf(column, columnLabel) ^ KeyOf(column, rowLabel);
    labels_[r] = static_cast<std::int8_t>(columnLabel);
    labels_[column] = static_cast<std::int8_t>(rowLabel);
}

bool CyclingGuard::SeenBefore() const
{
    const unsigned mask = static_cast<unsigned>(slotCount_ - 1);
    for (unsigned slot = hash_ & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
        const int step = slots_[slot] - 1;
        if (hashes_[step] == hash_ && SameBasisAfter(step)) {
            return true;
        }
    }
    return false;
}

// Undoes the steps since `step` on a copy of the current labels: each
// exchange step is its own inverse on the labels.
bool CyclingGuard::SameBasisAfter(int step) const
{
    std::int8_t earlier[MaxConstraints + MaxVariables];
    std::memcpy(earlier, labels_, m_ + n_);
    for (int k = steps_ - 1; k >= step; --k) {
        std::swap(earlier[rows_[k]], earlier[m_ + columns_[k]]);
    }
    return std::memcmp(earlier, labels_, m_ + n_) == 0;
}

void CyclingGuard::Remember()
{
    hashes_[steps_] = hash_;
    if (2 * (steps_ + 1) > slotCount_) {
        GrowSlots();
    } else {
        Insert(steps_);
    }
}

void CyclingGuard::Insert(int step)
{
    const unsigned mask = static_cast<unsigned>(slotCount_ - 1);
    unsigned slot = hashes_[step] & mask;
    while (slots_[slot] != 0) {
        slot = (slot + 1) & mask;
    }
    slots_[slot] = static_cast<std::uint16_t>(step + 1);
}

// Twice the slots, and every basis of the phase so far placed anew.
void CyclingGuard::GrowSlots()
{
    slotCount_ *= 2;
    std::fill_n(slots_, slotCount_, 0);
    for (int step = 0; step <= steps_; ++step) {
        Insert(step);
    }
}

} // namespace pivora
