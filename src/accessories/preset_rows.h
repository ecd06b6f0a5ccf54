#pragma once
// Finding the row of a preset picture in the accessory tables: rows are keyed by slot type,
// picture number and, for some necklace pictures, the job.
#include <array>
#include <cstddef>
#include <string_view>

#include "accessories/accessory_pictures.h"

namespace tavrinel::accessories {

// The row for picture `number` in a slot of `type`: the row whose job equals `job` exactly, else
// the picture's row with an empty job (any job, or any text that no row of the picture names);
// nullptr when the picture has neither.
template <class Row, std::size_t N>
constexpr const Row* findPresetRow(const std::array<Row, N>& rows, SlotType type, int number, std::string_view job) {
  const Row* fallback = nullptr;
  for (const Row& row : rows) {
    if (row.type != type || row.image != number) continue;
    if (!row.job.empty() && row.job == job) return &row;
    if (row.job.empty() && !fallback) fallback = &row;
  }
  return fallback;
}

}  // namespace tavrinel::accessories
