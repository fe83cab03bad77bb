#pragma once

#include "core/records/record.h"

namespace vantel {

// A building block of the institute (timetable slots name the block they are
// held in).
struct BlockUnit {
    VANTEL_RECORD(BlockUnit,
        (QString, id, "_id", required)
        (QString, blockNo, "block_no")
        (QString, blockName, "block_name"));
};

}  // namespace vantel
