#pragma once

namespace vantel {

// Rows per page of every paged list; a shorter page is the last one.
inline constexpr int masterPageSize = 20;

}  // namespace vantel
