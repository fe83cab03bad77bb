#include "forms/render/form_render_env.h"

#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/state/scope.h"
#include "forms/preview/form_dialogs.h"
#include "member/files/system_file_picker.h"

namespace vantel {

namespace {
// Free coroutines: a capturing lambda would keep its captures in an object
// that may go before the pick ends.
QCoro::Task<std::optional<QString>> pickAny(QPointer<state::Scope> scope, QWidget* page)
{
    if (!scope)
        co_return std::nullopt;
    co_return co_await SystemFilePicker::pickAllFile(page, *scope);
}

QCoro::Task<std::optional<QString>> pickCropped(QPointer<state::Scope> scope, QWidget* page, double ratio)
{
    if (!scope)
        co_return std::nullopt;
    co_return co_await SystemFilePicker::pickCropImageFile(page, *scope, ratio);
}
}  // namespace

FormRenderEnv formRenderEnv(state::Scope& scope, std::function<FormStateHolder*()> holder)
{
    FormRenderEnv env;
    env.holder = std::move(holder);
    QPointer<state::Scope> sc(&scope);
    env.pickFile = [sc](QWidget* page) { return pickAny(sc, page); };
    env.pickCropImage = [sc](QWidget* page, double ratio) { return pickCropped(sc, page, ratio); };
    env.openUndertaking = [](QWidget* from, const QString& title, const QString& text) {
        detach(showFormUndertakingPop(from, title, text), "undertaking");
    };
    return env;
}

QString optionalMark() { return u'(' + tx("optional") + u')'; }

}  // namespace vantel
