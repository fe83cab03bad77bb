#include "core/ui/widgets/switch_ins_tile_u_i.h"

#include "core/log/log.h"
#include "core/net/api_clients.h"
#include "core/net/service_helpers.h"
#include "core/storage/local_storage_service.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/my_image.h"

#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QVBoxLayout>

namespace vantel {

QCoro::Task<std::vector<InsLoginToken>> switchToIns(ClientPtr v1)
{
    const QString memberId = LocalStorageService::userIdGet();
    if (memberId.isEmpty())
        co_return {};
    try {
        auto all = co_await readPage<InsLoginToken>(v1, QStringLiteral("user/specific/mods/") + seg(memberId), {}, "token_list");
        std::vector<InsLoginToken> kept;
        for (auto& t : all)
            if (t.accessBy == u"INSTITUTE_ADMIN" || t.accessBy == u"EVENT_ADMIN")
                kept.push_back(std::move(t));
        co_return kept;
    } catch (const std::exception& e) {
        qCDebug(lcNet) << "administered institutes unavailable:" << e.what();
    }
    co_return {};
}

const state::Provider<state::AsyncHolderPtr<std::vector<InsLoginToken>>> switchToInsProvider =
    state::asyncProvider<std::vector<InsLoginToken>>(
        [](state::Ref& ref) -> QCoro::Task<std::vector<InsLoginToken>> { return switchToIns(ref.read(apiClientProvider)); },
        {false, "switchToInsProvider"});

QCoro::Task<> logMatrixOut() { co_await LocalStorageService::deleteAll(); }

namespace ui {

SwitchInsTileUI::SwitchInsTileUI(const std::optional<QString>& photo, const QString& title, const QString& subtitle,
                                 QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->addWidget(MyImage::circularImage(photo.value_or(QString()), 42, 42));
    row->addSpacing(10);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* t = new StyledLabel(title, TextStyle::headlineMediumOne);
    t->setMaxLines(1);
    texts->addWidget(t);
    auto* s = new StyledLabel(subtitle, TextStyle::bodyMedium);
    s->setMaxLines(1);
    texts->addWidget(s);
    row->addLayout(texts, 1);
}

}  // namespace ui

}  // namespace vantel
