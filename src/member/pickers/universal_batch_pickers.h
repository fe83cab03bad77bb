#pragma once

// The dialogs that let a page pick one of an institute's universal batches
// (institute-wide academic years). Closing without a choice gives none.

#include "core/state/scope.h"
#include "member/records/member_records.h"

#include <QCoroTask>
#include <QWidget>

#include <optional>

namespace vantel {

// The chosen batch, or none.
QCoro::Task<std::optional<BatchMasterModel>> selectInsUniBatchPop(QWidget* context, state::Scope& scope,
                                                                  QString instituteId);
// The chosen batch's id, or none.
QCoro::Task<std::optional<QString>> selectUniversalBatchPop(QWidget* context, state::Scope& scope,
                                                            QString instituteId);

}  // namespace vantel
