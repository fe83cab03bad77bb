#include "member/pickers/universal_batch_pickers.h"

#include "core/layout/screen.h"
#include "core/ui/render/async_view.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/modal.h"
#include "member/service/office_providers.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace vantel {

namespace {

int px(double v) { return int(std::lround(v)); }

QWidget* batchRow(const BatchMasterModel& batch, std::function<void()> onTap)
{
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(px(ScreenAdapter::w(12)));
    auto* icon = new QLabel;
    icon->setPixmap(ui::hugeIcon(ui::IconName::schedule, ui::scheme().primary));
    row->addWidget(icon);
    auto* name = new ui::StyledLabel(batch.batchName, ui::TextStyle::headlineMediumOne);
    name->setWordWrap(true);
    row->addWidget(name, 1);
    auto* tile = new ui::CommentHoverTile(content, std::move(onTap));
    tile->setObjectName(u"batchRow"_s);
    return tile;
}

// The dialog; completes with the clicked batch, or none.
QCoro::Task<std::optional<BatchMasterModel>> pickBatch(QWidget* context, state::Scope& scope, QString instituteId)
{
    co_return co_await ui::showModal<BatchMasterModel>(context, [&scope, instituteId](ui::Modal* modal) -> QWidget* {
        auto* body = new QWidget;
        auto* bl = new QVBoxLayout(body);
        bl->setContentsMargins(0, 0, 0, 0);
        bl->addWidget(ui::AleartTitle(u"select_universal_ay"_s, {}, [modal] { modal->dismiss(); }));
        auto* area = new QWidget;
        area->setObjectName(u"universalBatchArea"_s);
        area->setFixedSize(px(ScreenAdapter::w(500)), px(ScreenAdapter::h(800)));
        auto* al = new QVBoxLayout(area);
        al->setContentsMargins(0, 0, 0, 0);
        auto* divider = new QFrame;
        divider->setFrameShape(QFrame::HLine);
        al->addWidget(divider);
        ui::AsyncViewOptions options;
        // A retry fetches every institute's list again.
        options.onRetry = [&scope]() -> QCoro::Task<> {
            scope.invalidate(getAllInsUniBatchProvider);
            co_return;
        };
        auto* list = new ui::AsyncView<std::vector<BatchMasterModel>>(
            scope, getAllInsUniBatchProvider(instituteId),
            [modal](const std::vector<BatchMasterModel>& batches) -> QWidget* {
                auto* scroll = new QScrollArea;
                scroll->setWidgetResizable(true);
                scroll->setFrameShape(QFrame::NoFrame);
                auto* rows = new QWidget;
                auto* rl = new QVBoxLayout(rows);
                rl->setContentsMargins(0, 4, 0, 4);
                rl->setSpacing(4);
                for (const BatchMasterModel& b : batches)
                    rl->addWidget(batchRow(b, [modal, b] { modal->close(std::any(b)); }));
                rl->addStretch(1);
                scroll->setWidget(rows);
                return scroll;
            },
            options);
        al->addWidget(list, 1);
        bl->addWidget(area);
        return ui::dialogPanel(body, ScreenAdapter::w(500) + 60);
    });
}

}  // namespace

QCoro::Task<std::optional<BatchMasterModel>> selectInsUniBatchPop(QWidget* context, state::Scope& scope,
                                                                  QString instituteId)
{
    co_return co_await pickBatch(context, scope, std::move(instituteId));
}

QCoro::Task<std::optional<QString>> selectUniversalBatchPop(QWidget* context, state::Scope& scope,
                                                            QString instituteId)
{
    const auto batch = co_await pickBatch(context, scope, std::move(instituteId));
    if (!batch)
        co_return std::nullopt;
    co_return batch->id;
}

}  // namespace vantel
